/*
 * Implements DesktopE2E's steps. SetUp points PROGRAMDATA at common_, starts a file logger from a
 * debug file, loads UI resources and clears the ServiceStatusManager singleton; TearDown undoes
 * these in reverse order. A test then starts a scripted test server, installs and starts warden,
 * creates the ClientManager and drives the wizard by filling its named line edits and pressing
 * Return. All waiting polls a condition every kStepMs while Qt processes events, so queued signals
 * and timers run between checks.
 */
#include "tests/warden/desktop/desktop_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "common/log/logger.h"
#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "lantern/ui-agent/wizard/connection_widget.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/message_box.h"
#include "platform/uikit/velm_input_sheet.h"
#include "tests/lantern/support/ui_resources.h"
#include "tests/support/qt_sheet_driver.h"
#include "tests/warden/support/test_servers.h"

namespace desktop_test {

namespace {

// Polling step of waitUntil: a 60000 ms limit means up to 6000 checks plus a final one.
constexpr int kStepMs = 10;
constexpr int kRotateCount = 50;

// The event loop of an enrolled agent talks to the server too: a heartbeat naming a supported
// build and a long poll that waits a little before it says "nothing new".
const char kServerRules[] = R"("heart_beat": {"answer": {"server": {"package_version": {"build": "621"}}}},
    "long_poll": {"delay_ms": 2000, "answer": {"has_event": 0}})";

// The singleton outlives each test in the process, so its connection info, status and log id are
// cleared both before and after every test.
void ResetStore() {
  ServiceStatusManager& store = ServiceStatusManager::getInstance();
  store.clearConnectionInfo();
  store.setServiceStatus(SS_UNKNOWN, PObject());
  store.setCurrentLogId(0);
}

}  // namespace

void DesktopE2E::SetUp() {
  ServiceProcessTest::SetUp();
  programdata_ = std::make_unique<testsupport::ScopedEnv>("PROGRAMDATA", common_);
  std::ofstream(dir_.file("agent.debug")) << "default_component = 7\nclient_manager_debug = 7\n";
  ASSERT_EQ(Logger::Initialize(Logger::FILE_LOGGER, dir_.file("ui.log"), dir_.file("agent.debug"), kRotateCount,
                               Logger::ThreadSafe),
            0);
  lanterntest::LoadUiResources();
  ResetStore();
  QApplication::setQuitOnLastWindowClosed(true);
}

void DesktopE2E::TearDown() {
  // The controller goes first and pending deferred deletes are delivered while the logger and
  // PROGRAMDATA are still in place; only then are those torn down, then the base class.
  controller_.reset();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  ResetStore();
  Logger::Destroy();
  programdata_.reset();
  ServiceProcessTest::TearDown();
}

std::unique_ptr<testserver::TestServer> DesktopE2E::startServer(const std::string& cb_id, const std::string& account) {
  auto server = warden_test::newTestServer(warden_test::sharedCertificate());
  // The script is built by joining strings: for cb_id "cb-e2e" it becomes {"cb_id": "cb-e2e",
  // "actions": {"account": {"answer": ACCOUNT}, "heart_beat": ..., "long_poll": ...}}. cb_id is
  // put inside quotes as it is, and `account` must already be JSON.
  server->setScript(warden_test::scriptFrom(R"({"cb_id": ")" + cb_id + R"(", "actions": {"account": {"answer": )" +
                                            account + "}, " + kServerRules + "}}"));
  // EXPECT rather than ASSERT, so the server is still returned when it failed to start and the
  // test sees the failure.
  EXPECT_EQ(0, server->start()) << server->lastError();
  return server;
}

QString DesktopE2E::addressOf(const testserver::TestServer& server) {
  return QStringLiteral("127.0.0.1:%1").arg(server.port());
}

void DesktopE2E::installAndStart() {
  ASSERT_EQ(0, warden("install").exit_status);
  const warden_test::RunResult run = warden("start");
  ASSERT_EQ(0, run.exit_status) << run.output;
}

void DesktopE2E::startController(int poll_interval_ms) {
  // The quit callback only counts into quits_, so a test can see that the program would have ended
  // while the process keeps running.
  controller_ = std::make_unique<ClientManager>([this] { ++quits_; }, poll_interval_ms);
  controller_->startApplication();
}

void DesktopE2E::enrolThroughWizard(const testserver::TestServer& server, const QString& otp) {
  Wizard* wizard = controller_->wizard();
  ASSERT_TRUE(waitUntil([wizard] { return wizard->isVisible(); }));
  wizard->findChild<QLineEdit*>(QLatin1String(ConnectionWidget::kAddressName))->setText(addressOf(server));
  wizard->findChild<QLineEdit*>(QLatin1String(ConnectionWidget::kUserName))->setText(QStringLiteral("alice"));
  wizard->findChild<QLineEdit*>(QLatin1String(ConnectionWidget::kPasswordName))->setText(QStringLiteral("secret"));
  // The handler for the code prompt is registered before Return is pressed, so it is ready when
  // the sheet appears during the login.
  if (!otp.isEmpty()) {
    testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [otp](QWidget* sheet) {
      sheet->findChild<QLineEdit*>(QLatin1String(VelmInputSheet::kEditName))->setText(otp);
      sheet->findChild<QPushButton*>(QLatin1String(VelmInputSheet::kOkButtonName))->click();
    }, kWaitLimitMs);
  }
  QTest::keyClick(wizard, Qt::Key_Return);  // returns once the answers ended the busy sheets
  ASSERT_TRUE(waitUntil([wizard] { return wizard->currentPage() == Wizard::PT_SUMMARY; }));
  QTest::keyClick(wizard, Qt::Key_Return);
  // Enrolment counts as done only once the tray shows connected and the status worker is running.
  ASSERT_TRUE(waitUntil([this] {
    return controller_->tray()->state() == SystemTray::S_CONNECTED && controller_->statusWorker()->isRunning();
  }));
}

bool DesktopE2E::waitUntil(const std::function<bool()>& condition, int limit_ms) {
  for (int waited = 0; waited < limit_ms; waited += kStepMs) {
    if (condition()) return true;
    QTest::qWait(kStepMs);
  }
  // One last check after the limit, so a limit of 0 still evaluates the condition once.
  return condition();
}

void DesktopE2E::answerMessageBox(QString* text) {
  // Registered before the action that shows the box; passing nullptr just clicks OK without
  // keeping the text.
  testsupport::WhenShown(QLatin1String(kMessageBoxName), [text](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (text != nullptr) *text = box->text();
    box->button(QMessageBox::Ok)->click();
  }, kWaitLimitMs);
}

}  // namespace desktop_test
