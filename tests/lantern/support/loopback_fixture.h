#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QThread>
#include <memory>
#include <optional>
#include <string>

#include "lantern/ui-agent/meta_types.h"
#include "tests/lantern/support/fake_warden.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

class ServiceCommunicator;

namespace lanterntest {

// lantern's loopback client on its own thread against a FakeWarden: PROGRAMDATA points at a
// fresh folder (so the data folder, service-status and ui.log are the test's own) and the
// shared-memory name at the fake's. The logger writes ui.log there with every component at
// debug level.
class LoopbackFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The agent's data folder of this test.
  std::string dataDir() const;
  std::string uiLog() const;
  // Emits the hub's request signal for `requester` and waits for the answer to it (returned)
  // or for a failure (nullopt).
  std::optional<PObject> ask(const QObject* requester, const PObject& request);

  testsupport::TempDir temp;
  std::unique_ptr<testsupport::ScopedEnv> programdata;
  std::unique_ptr<testsupport::ScopedEnv> shm_name;
  std::unique_ptr<FakeWarden> warden;
  QThread communicator_thread;
  ServiceCommunicator* communicator = nullptr;
};

}  // namespace lanterntest
