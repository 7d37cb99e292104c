// The failure rule at its real pace: with warden stopped under a polling controller, 30 failed
// status requests are tolerated and the 31st ends the program after its warning.
#include <gtest/gtest.h>

#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/get_status_worker.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "tests/warden/desktop/desktop_fixture.h"

namespace {

constexpr const char kUuid[] = "8B2D3F40-5C6E-4F70-8182-93B4C5D6E7F8";

class StoppedWarden : public desktop_test::DesktopE2E {
 protected:
  StoppedWarden() : DesktopE2E(kUuid) {}
};

TEST_F(StoppedWarden, EndsTheControllerOnTheThirtyFirstFailure) {
  auto server = startServer("cb-e2e", R"({"username": "alice", "password": "secret"})");
  installAndStart();
  if (HasFatalFailure()) return;
  startController(GetStatusWorker::kPollIntervalMs);
  enrolThroughWizard(*server, QString());

  QString warning;
  answerMessageBox(&warning);
  ASSERT_EQ(0, warden("stop").exit_status);
  ASSERT_TRUE(waitUntil([this] { return quits_ == 1; }));
  EXPECT_EQ(warning, StrTable::LoadStr(StrTable::err_query_service_failed));
  // Later failures are no longer counted: the count stays where the warning found it.
  EXPECT_EQ(controller_->retryServiceCount(), ClientManager::kToleratedFailures);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

}  // namespace
