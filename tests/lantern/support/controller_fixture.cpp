/*
 * Sets up the controller under test and the helpers that answer its dialogs. SetUp points
 * PROGRAMDATA at a temporary folder and the shared-memory name at a fresh FakeWarden, starts file
 * logging, loads UI resources and font, resets the shared status store and then builds the
 * ClientManager with a quit counter and a short poll. TearDown undoes this in reverse order. The
 * answering helpers arm one-shot timers or show watchers, parented to the application and named
 * kStepName, that act on a dialog from inside the event loop, modal ones included; TearDown
 * deletes any still waiting.
 */
#include "tests/lantern/support/controller_fixture.h"

#include <sys/stat.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "common/log/logger.h"
#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/startup/program_font.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "lantern/ui-agent/windows/update_status_dialog.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/message_box.h"
#include "platform/uikit/velm_input_sheet.h"
#include "platform/uikit/velm_message_sheet.h"
#include "tests/lantern/support/ui_resources.h"
#include "tests/support/build_paths.h"
#include "tests/support/qt_sheet_driver.h"

namespace lanterntest {

namespace {

constexpr int kRotateCount = 50;
// The poll period of both the step timers and waitUntil, which makes waitUntil check at most 10000
// / 5 = 2000 times.
constexpr int kStepMs = 5;
// The name of the steps a test leaves waiting; they end with the test, so none of them acts on
// a controller that is gone when the test failed before they could run.
constexpr char kStepName[] = "controller-fixture-step";

// Parented to the application, the timer outlives the test unless TearDown finds it by its name.
QTimer* NewStep() {
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setObjectName(QLatin1String(kStepName));
  return timer;
}

// Watches the show events of the whole application for one widget; deletes itself after it.
class ShowWatch : public QObject {
 public:
  // Filtering on the application object sees the events of every object, so the widget need not
  // exist yet.
  ShowWatch(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action)
      : QObject(QCoreApplication::instance()), m_matches(std::move(matches)), m_action(std::move(action)) {
    setObjectName(QLatin1String(kStepName));
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (m_done || event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!m_matches(widget)) return false;
    // m_done ignores a second matching show that comes before deleteLater takes effect; the filter
    // is removed before the action so shows the action causes are not matched.
    m_done = true;
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
    m_action(widget);
    // Always false, so the widget still receives its show event.
    return false;
  }

 private:
  std::function<bool(QWidget*)> m_matches;
  std::function<void(QWidget*)> m_action;
  bool m_done = false;
};

// ServiceStatusManager is a process-wide instance shared by all tests, so connection info, status
// and log id are cleared before and after each one.
void ResetStore() {
  ServiceStatusManager& store = ServiceStatusManager::getInstance();
  store.clearConnectionInfo();
  store.setServiceStatus(SS_UNKNOWN, PObject());
  store.setCurrentLogId(0);
}

}  // namespace

// The timer has no parent and is deleted by the destructor; each tick answers at most one visible
// box, and only boxes named kMessageBoxName.
MessageBoxWatcher::MessageBoxWatcher() : m_timer(new QTimer) {
  QObject::connect(m_timer, &QTimer::timeout, [this] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible() || box->objectName() != QLatin1String(kMessageBoxName)) continue;
      texts << box->text();
      // Returning after one click avoids walking a top-level list that the click may have changed.
      box->button(QMessageBox::Ok)->click();
      return;
    }
  });
  m_timer->start(kStepMs);
}

MessageBoxWatcher::~MessageBoxWatcher() { delete m_timer; }

void ControllerFixture::SetUp() {
  // The environment and the fake must be in place before the ClientManager is built at the end of
  // SetUp.
  programdata = std::make_unique<testsupport::ScopedEnv>("PROGRAMDATA", temp.path());
  warden = std::make_unique<FakeWarden>();
  shm_name = std::make_unique<testsupport::ScopedEnv>("HARBRIX_SHM_NAME", warden->shmName());
  // The log file goes into HarbrixAgent, so the folder must exist before Logger::Initialize; a
  // folder left over from earlier makes mkdir fail the test.
  ASSERT_EQ(mkdir(temp.file("HarbrixAgent").c_str(), 0700), 0);
  std::ofstream(temp.file("agent.debug")) << "default_component = 7\nclient_manager_debug = 7\n";
  ASSERT_EQ(Logger::Initialize(Logger::FILE_LOGGER, temp.file("HarbrixAgent/ui.log"), temp.file("agent.debug"),
                               kRotateCount, Logger::ThreadSafe),
            0);
  LoadUiResources();
  // The program's font, as start-up sets it before the controller exists.
  QApplication::setFont(startup::programFont(QStringLiteral("enu")));
  UIPathManager::getInstance().setPath(QStringLiteral("resource_path"),
                                       QString::fromUtf8(testsupport::kSourceDir) + QStringLiteral("/lantern/resource"));
  ResetStore();
  QApplication::setQuitOnLastWindowClosed(true);
  // The quit callback only counts, so a test can see the program end while the test process keeps
  // running.
  manager = std::make_unique<ClientManager>([this] { ++quits; }, kPollMs);
}

void ControllerFixture::TearDown() {
  // Direct children named kStepName are the step timers and show watchers still waiting.
  for (QObject* step : QCoreApplication::instance()->findChildren<QObject*>(QLatin1String(kStepName),
                                                                            Qt::FindDirectChildrenOnly)) {
    delete step;
  }
  manager.reset();
  // The windows are released by the event loop.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  ResetStore();
  Logger::Destroy();
  shm_name.reset();
  warden.reset();
  programdata.reset();
}

void ControllerFixture::start() {
  manager->startApplication();
  // A fatal assertion here returns only from start(); the caller goes on.
  ASSERT_TRUE(waitForRequests("get_connection_info", 1));
  // Handled once the answer showed the wizard, the update box or the connected tray.
  ASSERT_TRUE(waitUntil([this] {
    return manager->wizard()->isVisible() || manager->tray()->state() == SystemTray::S_CONNECTED ||
           (manager->updateDialog() != nullptr && manager->updateDialog()->isVisible());
  }));
}

void ControllerFixture::startConnected() {
  answerConnected();
  start();
  ASSERT_TRUE(manager->statusWorker()->isRunning());
}

bool ControllerFixture::waitUntil(const std::function<bool()>& condition) {
  // QTest::qWait processes events between checks, so the controller keeps running; one last check
  // follows the limit.
  for (int waited = 0; waited < kWaitLimitMs; waited += kStepMs) {
    if (condition()) return true;
    QTest::qWait(kStepMs);
  }
  return condition();
}

std::vector<PObject> ControllerFixture::requestsOf(const std::string& action) const {
  std::vector<PObject> found;
  // Copies warden's whole list of requests under its lock on every call.
  for (const PObject& request : warden->requests()) {
    if (request["action"].asString() == action) found.push_back(request);
  }
  return found;
}

bool ControllerFixture::waitForRequests(const std::string& action, size_t count) {
  return waitUntil([&] { return requestsOf(action).size() >= count; });
}

void ControllerFixture::answer(const std::string& action, const PObject& reply) {
  // No delay and no drop; a later call replaces the earlier script for the same action.
  warden->script(action, {reply, 0, false});
}

void ControllerFixture::answerConnected() {
  PObject reply;
  reply["connection"]["address"] = "10.0.0.5";
  reply["connection"]["username"] = "alice";
  reply["connection"]["port"] = 5510;
  reply["proxy"]["use_proxy"] = false;
  reply["proxy"]["use_sys_proxy"] = false;
  reply["proxy"]["active_auth"] = false;
  answer("get_connection_info", reply);
}

void ControllerFixture::answerMessageBox(QString* text, bool accept) {
  // `text` is written when the box shows, so the pointer must stay valid until then.
  testsupport::WhenShown(QLatin1String(kMessageBoxName), [text, accept](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (text != nullptr) *text = box->text();
    box->button(accept ? QMessageBox::Ok : QMessageBox::Cancel)->click();
  });
}

void ControllerFixture::answerWarningSheet(QString* text) {
  QTimer* timer = NewStep();
  QObject::connect(timer, &QTimer::timeout, [timer, text] {
    // The sheet is searched among all widgets, not only top-level ones; only the first visible
    // Warning sheet is answered, and then the timer stops.
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* sheet = qobject_cast<VelmMessageSheet*>(widget);
      if (sheet == nullptr || !sheet->isVisible() || sheet->type() != VelmMessageSheet::Warning) continue;
      timer->stop();
      // deleteLater rather than delete, since the timer is still inside its own timeout handler.
      timer->deleteLater();
      if (text != nullptr) *text = sheet->text();
      sheet->findChild<QPushButton*>(QLatin1String(VelmMessageSheet::kOkButtonName))->click();
      return;
    }
  });
  timer->start(kStepMs);
}

void ControllerFixture::whenTrue(std::function<bool()> condition, std::function<void()> action) {
  QTimer* timer = NewStep();
  // Condition and action are copied into the handler; it runs from whatever event loop processes
  // timers, modal loops included.
  QObject::connect(timer, &QTimer::timeout, [timer, condition, action] {
    if (!condition()) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start(kStepMs);
}

void ControllerFixture::whenShowing(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action) {
  new ShowWatch(std::move(matches), std::move(action));
}

void ControllerFixture::answerOtp(const QString& code, bool confirm, std::function<void()> first) {
  testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [=](QWidget* sheet) {
    // `first` runs before the code is typed and confirmed, so an answer it scripts applies only to
    // requests after the one that brought the prompt.
    if (first) first();
    sheet->findChild<QLineEdit*>(QLatin1String(VelmInputSheet::kEditName))->setText(code);
    const char* button = confirm ? VelmInputSheet::kOkButtonName : VelmInputSheet::kCancelButtonName;
    sheet->findChild<QPushButton*>(QLatin1String(button))->click();
  });
}

}  // namespace lanterntest
