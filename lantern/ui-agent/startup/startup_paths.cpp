#include "lantern/ui-agent/startup/startup_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include "platform/paths/data_directory.h"
#include "platform/uikit/path_manager.h"

namespace startup {

namespace {

constexpr const char kResourceFromProgram[] = "/../resource";
constexpr const char kUserDataFromProgram[] = "/../../data";
constexpr const char kDataFolderName[] = "/HarbrixAgent";

}  // namespace

void initializePaths() {
  // The same data folder as the service's: ui.log sits beside its logs and service-status.
  const QString common = QString::fromStdString(platform::CommonDataFolder());
  const QString data = common.isEmpty() ? QString() : QDir::cleanPath(common + QLatin1String(kDataFolderName));
  if (!data.isEmpty()) QDir().mkpath(data);

  const QString program = QDir::cleanPath(QCoreApplication::applicationDirPath());
  UIPathManager& paths = UIPathManager::getInstance();
  paths.setPath(QLatin1String(kApplicationPath), program);
  paths.setPath(QLatin1String(kResourcePath), QDir::cleanPath(program + QLatin1String(kResourceFromProgram)));
  paths.setPath(QLatin1String(kUserDataPath), QDir::cleanPath(program + QLatin1String(kUserDataFromProgram)));
  paths.setPath(QLatin1String(kLogPath), data);

  QDir().mkpath(paths.getPath(QLatin1String(kUserDataPath)));
}

}  // namespace startup
