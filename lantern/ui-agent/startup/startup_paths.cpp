#include "lantern/ui-agent/startup/startup_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include "platform/paths/data_directory.h"
#include "platform/paths/user_state_folder.h"
#include "platform/uikit/path_manager.h"

namespace startup {

namespace {

constexpr const char kResourceFromProgram[] = "/../resource";
constexpr const char kUserDataFromProgram[] = "/../../data";
constexpr const char kDataFolderName[] = "/HarbrixAgent";

// The data folder when this user may write there (as every user may on Windows); otherwise, as
// for a desktop user beside a service that runs as root, the user's own state folder, so that
// the log is written somewhere rather than silently nowhere.
QString logFolder(const QString& data) {
  if (!data.isEmpty() && QFileInfo(data).isDir() && QFileInfo(data).isWritable()) return data;
  const QString state = QString::fromStdString(platform::UserStateFolder());
  if (state.isEmpty()) return data;
  const QString folder = QDir::cleanPath(state + QLatin1String(kDataFolderName));
  QDir().mkpath(folder);
  return folder;
}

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
  paths.setPath(QLatin1String(kLogPath), logFolder(data));

  QDir().mkpath(paths.getPath(QLatin1String(kUserDataPath)));
}

}  // namespace startup
