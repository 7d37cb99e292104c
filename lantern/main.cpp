// lantern's entry: the single-instance application, its folders, log, look, language and texts,
// then the controller and the event loop, in that order.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLoggingCategory>
#include <QMap>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "common/log/logger.h"
#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/startup/language_choice.h"
#include "lantern/ui-agent/startup/program_font.h"
#include "lantern/ui-agent/startup/single_instance.h"
#include "lantern/ui-agent/startup/startup_paths.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "platform/instance/instance_lock.h"
#include "platform/uikit/component_strings.h"
#include "platform/uikit/image_manager.h"
#include "platform/uikit/path_manager.h"
#include "platform/uikit/single_application.h"
#include "platform/uikit/style_manager.h"
#include "platform/uikit/thai_dictionary.h"

namespace {

constexpr const char kLabelStyle[] = "QLabel { color: #505A64; }";
constexpr int kRotatedLogCopies = 50;
constexpr const char kAgentStyleSheet[] = "/agent.stylesheet";
constexpr const char kComponentStyleSheet[] = "/component.harbrix.stylesheet";
constexpr const char kThaiDictionaryFolder[] = "/thai";

QString path(const char* key) { return UIPathManager::getInstance().getPath(QLatin1String(key)); }

// Sockets need no start-up call here; the Winsock start and clean-up of the Windows build have
// nothing to do.
int InitializeWinsock() { return 0; }

void startLogger() {
  QDir().mkpath(path(startup::kLogPath));
  // Without a log the GUI runs on: the result is not looked at.
  Logger::Initialize(Logger::FILE_LOGGER, (path(startup::kLogPath) + QLatin1String(startup::kLogFileName)).toStdString(),
                     (path(startup::kResourcePath) + QLatin1String(startup::kLevelFileName)).toStdString(),
                     kRotatedLogCopies, Logger::ThreadSafe);
}

void installComponentStrings() {
  QMap<QString, QString> words;
  words.insert(QLatin1String(ComponentStrings::kOk), StrTable::LoadStr(StrTable::btn_ok));
  words.insert(QLatin1String(ComponentStrings::kCancel), StrTable::LoadStr(StrTable::btn_cancel));
  ComponentStrings::getInstance().installStrings(words);
}

int qMain(int argc, char** argv) {
  QtSingleApplication app(argc, argv, true);
  QLoggingCategory::setFilterRules(QStringLiteral("debug.message=false"));
  startup::initializePaths();
  // Before any text is laid out: libthai reads its dictionary once.
  uikit::useThaiDictionary(path(startup::kResourcePath) + QLatin1String(kThaiDictionaryFolder));
  InitializeWinsock();
  // No critical-error boxes to switch off: the system shows none for this process.
  app.setStyleSheet(QLatin1String(kLabelStyle));
  QApplication::setFont(startup::programFont(QString()));
  QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
  startLogger();
  ImageManager::getInstance().initialize(ImageManager::INIT_NORMAL);
  StyleManager::getInstance().initialize(
      {path(startup::kResourcePath) + QLatin1String(kAgentStyleSheet),
       path(startup::kResourcePath) + QLatin1String(kComponentStyleSheet)});

  startup::registerLanguagePairs();
  const QString language = startup::chooseLanguage(path(startup::kApplicationPath) + QLatin1String(startup::kInfoFileName));
  QTranslator translator;
  startup::installTranslation(app, translator, language);
  // The language's own faces: Chinese, Japanese and Korean share code points but not shapes.
  QApplication::setFont(startup::programFont(language));
  StrTable::InitStrTable();

  platform::InstanceLock lock(platform::InstanceLock::DefaultName());
  if (startup::anotherCopyRuns(app, lock)) return 0;

  QObject::connect(&app, &QtSingleApplication::messageReceived, GlobalConnecter::getInstance(),
                   &GlobalConnecter::sigMessageReceived);
  installComponentStrings();
  QApplication::setWindowIcon(
      QIcon(ImageManager::getInstance().getGlobalImage(QStringLiteral("app_img"), ImageManager::IT_NORMAL)));

  auto controller = std::make_unique<ClientManager>();
  controller->startApplication();
  const int result = app.exec();
  lock.Release();
  // The controller's destructor stops its worker threads.
  controller.reset();
  return result;
}

}  // namespace

int main(int argc, char** argv) { return qMain(argc, argv); }
