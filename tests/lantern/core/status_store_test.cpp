/*
 * Tests ServiceStatusManager, the process-wide store of the last service status with its content,
 * the connection info and the current log id. Setters copy their arguments, so later changes to
 * the caller's objects do not reach the store. clearConnectionInfo makes getConnectionInfo return
 * -1 without touching its out-parameter and resets the log id to 0; setting the connection again
 * hands it out again.
 */
#include "lantern/ui-agent/service_status_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceStatusManagerTest, StoresStatusAndConnectionByCopy) {
  ServiceStatusManager& store = ServiceStatusManager::getInstance();
  PObject content;
  content["error"]["code"] = 53248;
  store.setServiceStatus(SS_ERROR, content);
  // Changing the caller's content after the set leaves the stored code at 53248.
  content["error"]["code"] = 1;
  ServiceStatus status = SS_UNKNOWN;
  PObject read;
  store.getServiceStatus(status, read);
  EXPECT_EQ(status, SS_ERROR);
  EXPECT_EQ(static_cast<const PObject&>(read)["error"]["code"].asInteger(), 53248u);

  ConnectionInfo info;
  info.address = QStringLiteral("backup.example");
  info.port = 5510;
  info.proxy_info.use_proxy = true;
  store.setConnectionInfo(info);
  ConnectionInfo out;
  ASSERT_EQ(store.getConnectionInfo(out), 0);
  EXPECT_EQ(out.address, QStringLiteral("backup.example"));
  EXPECT_EQ(out.port, 5510);
  EXPECT_TRUE(out.proxy_info.use_proxy);
}

TEST(ServiceStatusManagerTest, ClearedConnectionIsNotHandedOutAndResetsTheLogId) {
  ServiceStatusManager& store = ServiceStatusManager::getInstance();
  ConnectionInfo info;
  info.address = QStringLiteral("kept.example");
  store.setConnectionInfo(info);
  store.setCurrentLogId(42);
  EXPECT_EQ(store.getCurrentLogId(), 42);
  store.clearConnectionInfo();
  ConnectionInfo untouched;
  untouched.address = QStringLiteral("mine");
  // -1 means no connection is stored; the out-parameter keeps "mine".
  EXPECT_EQ(store.getConnectionInfo(untouched), -1);
  EXPECT_EQ(untouched.address, QStringLiteral("mine"));
  EXPECT_EQ(store.getCurrentLogId(), 0);
  // A fresh set makes getConnectionInfo return 0 and fill the out-parameter again.
  store.setConnectionInfo(info);
  EXPECT_EQ(store.getConnectionInfo(untouched), 0);
  EXPECT_EQ(untouched.address, QStringLiteral("kept.example"));
}

}  // namespace
