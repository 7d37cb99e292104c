#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/scoped_env.h"
#include "tests/warden/support/service_process_fixture.h"
#include "testserver/core/test_server.h"

class ClientManager;

namespace desktop_test {

// lantern's controller in the test process, the real warden program under the directory-backed
// service manager and test servers in this process: the controller finds warden through the
// shared memory and the data folder that the service uses. Ending the program is counted in
// `quits`.
class DesktopE2E : public warden_test::ServiceProcessTest {
 protected:
  // Generous: a login crosses two processes and TLS; conditions are polled until true.
  static constexpr int kWaitLimitMs = 60000;

  explicit DesktopE2E(const char* product_uuid) : ServiceProcessTest("desktop", product_uuid) {}

  void SetUp() override;
  void TearDown() override;

  // A started server of `cb_id` whose "account" rule answers `account` (JSON).
  std::unique_ptr<testserver::TestServer> startServer(const std::string& cb_id, const std::string& account);
  static QString addressOf(const testserver::TestServer& server);
  void installAndStart();
  // The controller with the status poll interval; its tray asks warden a second later.
  void startController(int poll_interval_ms);
  // Types the login into the wizard and presses Return; `otp` answers the code prompt when not
  // empty; Return again on the summary. Waits for the connected tray.
  void enrolThroughWizard(const testserver::TestServer& server, const QString& otp);

  static bool waitUntil(const std::function<bool()>& condition, int limit_ms = kWaitLimitMs);
  // The next message box: its text into `text`, then OK.
  static void answerMessageBox(QString* text);

  std::unique_ptr<testsupport::ScopedEnv> programdata_;
  std::unique_ptr<ClientManager> controller_;
  int quits_ = 0;
};

}  // namespace desktop_test
