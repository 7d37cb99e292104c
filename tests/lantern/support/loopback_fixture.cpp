#include "tests/lantern/support/loopback_fixture.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <fstream>

#include "common/log/logger.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/service_communicator.h"

namespace lanterntest {

namespace {

constexpr int kAnswerLimitMs = 10000;
constexpr int kRotateCount = 50;

}  // namespace

void LoopbackFixture::SetUp() {
  programdata = std::make_unique<testsupport::ScopedEnv>("PROGRAMDATA", temp.path());
  warden = std::make_unique<FakeWarden>();
  shm_name = std::make_unique<testsupport::ScopedEnv>("HARBRIX_SHM_NAME", warden->shmName());
  ASSERT_EQ(mkdir(dataDir().c_str(), 0700), 0);
  std::ofstream(temp.file("agent.debug")) << "default_component = 7\n";
  ASSERT_EQ(Logger::Initialize(Logger::FILE_LOGGER, uiLog(), temp.file("agent.debug"), kRotateCount,
                               Logger::ThreadSafe),
            0);
  communicator = new ServiceCommunicator(nullptr);
  communicator->moveToThread(&communicator_thread);
  QObject::connect(&communicator_thread, &QThread::finished, communicator, &QObject::deleteLater);
  communicator_thread.start();
}

void LoopbackFixture::TearDown() {
  communicator_thread.quit();
  communicator_thread.wait();
  // The answers of the exchanges that were still running when the case ended reach the hub
  // queued on this thread: delivered now, they cannot reach the next case's spy under the
  // requester of this one.
  QCoreApplication::sendPostedEvents();
  // The fake's threads may still log (a connection the case left open ends now): they are
  // joined before the log is closed under them.
  warden.reset();
  shm_name.reset();
  Logger::Destroy();
  programdata.reset();
}

std::string LoopbackFixture::dataDir() const { return temp.file("HarbrixAgent"); }

std::string LoopbackFixture::uiLog() const { return dataDir() + "/ui.log"; }

std::optional<PObject> LoopbackFixture::ask(const QObject* requester, const PObject& request) {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  QSignalSpy done(hub, &GlobalConnecter::sigQueryServiceDone);
  QSignalSpy failed(hub, &GlobalConnecter::sigQueryServiceFailed);
  emit hub->sigQueryService(requester, request);
  for (int waited = 0; waited < kAnswerLimitMs && done.isEmpty() && failed.isEmpty(); waited += 10) {
    done.wait(10);
  }
  if (!failed.isEmpty()) return std::nullopt;
  EXPECT_EQ(done.size(), 1);
  if (done.isEmpty()) return std::nullopt;
  EXPECT_EQ(done.at(0).at(0).value<const QObject*>(), requester);
  return done.at(0).at(1).value<PObject>();
}

}  // namespace lanterntest
