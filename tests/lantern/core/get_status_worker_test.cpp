/*
 * Tests the status poller: a GetStatusWorker, moved onto its own QThread, sends get_status
 * requests to the fake warden through the loopback fixture, stores each answer in the
 * ServiceStatusManager singleton and announces it on GlobalConnecter's sigNotifyStatusChange. The
 * store and the hub are shared by every test in the process, so SetUp resets the stored status and
 * log id, and TearDown stops the worker, joins its thread and flushes queued events. Tests wait
 * for announcements with a QSignalSpy, using a fast poll interval, or an hour-long one where no
 * tick must happen.
 */
#include "lantern/ui-agent/get_status_worker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <chrono>

#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "tests/lantern/support/loopback_fixture.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace get_status_worker_test {
namespace {

using namespace std::chrono_literals;

// Short enough that two polls fit easily within the roughly ten seconds that WaitFor allows.
constexpr int kFastPollMs = 20;
constexpr int kSlowPollMs = 60 * 60 * 1000;  // never ticks within a test

// The worker on a thread of its own, as the controller runs it.
class StatusWorkerTest : public lanterntest::LoopbackFixture {
 protected:
  // Earlier tests leave their status and log id in the shared store; each test starts from
  // SS_UNKNOWN and log id 0.
  void SetUp() override {
    LoopbackFixture::SetUp();
    ServiceStatusManager::getInstance().setServiceStatus(SS_UNKNOWN, PObject());
    ServiceStatusManager::getInstance().setCurrentLogId(0);
  }
  void TearDown() override {
    // Stop first, then quit and join the thread, and only then delete: the worker belongs to
    // worker_thread until that thread has ended.
    if (worker != nullptr) {
      worker->stop();
      worker_thread.quit();
      worker_thread.wait();
      delete worker;
    }
    // The worker's announcements reach the hub queued on this thread: those still queued are
    // delivered now, not into the next test's spy.
    QCoreApplication::sendPostedEvents();
    LoopbackFixture::TearDown();
  }

  void startWorker(int interval_ms) {
    // No parent, because a QObject with a parent cannot be moved to another thread; TearDown
    // deletes it instead.
    worker = new GetStatusWorker(nullptr, interval_ms);
    worker->moveToThread(&worker_thread);
    worker_thread.start();
  }

  // Waits for `count` announcements.
  static bool WaitFor(QSignalSpy& spy, int count) {
    // At most 1000 waits of 10 ms, about ten seconds, ending early once `count` signals are in;
    // false on time-out lets callers ASSERT.
    for (int i = 0; i < 1000 && spy.size() < count; ++i) spy.wait(10);
    return spy.size() >= count;
  }

  QThread worker_thread;
  GetStatusWorker* worker = nullptr;
};

TEST_F(StatusWorkerTest, PollsStoresAndAnnouncesEveryAnswer) {
  PObject answer;
  answer["status"] = SS_BACKUP_UPLOAD;
  answer["content"]["transfer"]["progress"] = 10;
  warden->script("get_status", {answer, 0, false});
  ServiceStatusManager::getInstance().setCurrentLogId(5);
  QSignalSpy changes(GlobalConnecter::getInstance(), &GlobalConnecter::sigNotifyStatusChange);
  startWorker(kFastPollMs);
  EXPECT_FALSE(worker->isRunning());
  // A second start on a running worker must still leave it running.
  worker->start();
  worker->start();
  EXPECT_TRUE(worker->isRunning());
  ASSERT_TRUE(WaitFor(changes, 2));
  worker->stop();
  EXPECT_FALSE(worker->isRunning());

  // The announcement's arguments are previous status, current status, then the content.
  EXPECT_EQ(changes.at(0).at(0).value<ServiceStatus>(), SS_UNKNOWN);
  EXPECT_EQ(changes.at(0).at(1).value<ServiceStatus>(), SS_BACKUP_UPLOAD);
  // The same answer again is still announced, with equal previous and current codes.
  EXPECT_EQ(changes.at(1).at(0).value<ServiceStatus>(), SS_BACKUP_UPLOAD);
  EXPECT_EQ(changes.at(1).at(1).value<ServiceStatus>(), SS_BACKUP_UPLOAD);
  // The third argument is the answer's content, so progress is read under transfer, not under
  // content.transfer.
  EXPECT_EQ(changes.at(1).at(2).value<PObject>()["transfer"]["progress"].asInteger(), 10u);

  ServiceStatus stored = SS_UNKNOWN;
  PObject content;
  ServiceStatusManager::getInstance().getServiceStatus(stored, content);
  EXPECT_EQ(stored, SS_BACKUP_UPLOAD);
  const auto requests = warden->requests();
  ASSERT_GE(requests.size(), 2u);
  const PObject& first = requests[0];
  EXPECT_EQ(first["action"].asString(), "get_status");
  // The poll carries the log id that was put in the store before the worker started.
  EXPECT_EQ(first["log_id"].asInteger(), 5u);
}

// Stopping a worker that never started must not set it running or fail.
TEST_F(StatusWorkerTest, StopBeforeStartDoesNothing) {
  startWorker(kSlowPollMs);
  worker->stop();
  EXPECT_FALSE(worker->isRunning());
}

// An answer without a status becomes SS_UNKNOWN; the previous status announced is the SS_IDLE
// stored beforehand.
TEST_F(StatusWorkerTest, AnswerWithoutStatusCountsAsUnknown) {
  PObject answer;
  answer["content"]["note"] = "no status";
  warden->script("get_status", {answer, 0, false});
  ServiceStatusManager::getInstance().setServiceStatus(SS_IDLE, PObject());
  QSignalSpy changes(GlobalConnecter::getInstance(), &GlobalConnecter::sigNotifyStatusChange);
  startWorker(kFastPollMs);
  worker->start();
  ASSERT_TRUE(WaitFor(changes, 1));
  worker->stop();
  EXPECT_EQ(changes.at(0).at(0).value<ServiceStatus>(), SS_IDLE);
  EXPECT_EQ(changes.at(0).at(1).value<ServiceStatus>(), SS_UNKNOWN);
}

// The slow interval keeps the worker from polling, so the only answer it sees is the one addressed
// to another requester.
TEST_F(StatusWorkerTest, AnswersForOtherRequestersAreIgnored) {
  startWorker(kSlowPollMs);
  ServiceStatusManager::getInstance().setServiceStatus(SS_IDLE, PObject());
  QSignalSpy changes(GlobalConnecter::getInstance(), &GlobalConnecter::sigNotifyStatusChange);
  QObject controller;
  PObject answer;
  answer["status"] = SS_ERROR;
  emit GlobalConnecter::getInstance()->sigQueryServiceDone(&controller, answer);
  // A round trip through the worker's thread: anything queued before it has been handled.
  QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
  QCoreApplication::processEvents();
  EXPECT_EQ(changes.size(), 0);
  ServiceStatus stored = SS_UNKNOWN;
  PObject content;
  ServiceStatusManager::getInstance().getServiceStatus(stored, content);
  EXPECT_EQ(stored, SS_IDLE);
}

// Clearing the connection resets the log id from 9 to 0, and the next poll still sends log_id,
// with the value 0.
TEST_F(StatusWorkerTest, ClearedConnectionAsksForAllEntriesAgain) {
  ServiceStatusManager& store = ServiceStatusManager::getInstance();
  store.setConnectionInfo(ConnectionInfo());
  store.setCurrentLogId(9);
  store.clearConnectionInfo();
  ConnectionInfo info;
  EXPECT_EQ(store.getConnectionInfo(info), -1);
  QSignalSpy changes(GlobalConnecter::getInstance(), &GlobalConnecter::sigNotifyStatusChange);
  startWorker(kFastPollMs);
  worker->start();
  ASSERT_TRUE(WaitFor(changes, 1));
  worker->stop();
  const PObject first = warden->requests().at(0);
  EXPECT_TRUE(first.hasMember("log_id"));
  EXPECT_EQ(first["log_id"].asInteger(), 0u);
}

}  // namespace
}  // namespace get_status_worker_test
