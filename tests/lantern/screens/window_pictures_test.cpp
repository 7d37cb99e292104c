// Every window filled from fixtures and saved as a PNG under the build folder
// (lantern_pictures/), at factor 1, and the status window and the two forms also at 2: the visual
// check of the GUI.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

#include "common/activity/log_type.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/edit_connection_widget.h"
#include "lantern/ui-agent/user-input-dialog/proxy_setting_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "lantern/ui-agent/windows/about_window.h"
#include "lantern/ui-agent/windows/update_status_dialog.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/dpi_info.h"
#include "tests/lantern/support/ui_resources.h"

namespace {

// The size the tray's edit-connection command gives its dialog.
constexpr int kEditDialogWidth = 500;
constexpr int kEditDialogHeight = 250;

QString saved(QWidget& widget, const QString& name) {
  widget.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
  const QString folder = QStringLiteral(HARBRIX_BINARY_DIR "/lantern_pictures");
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  EXPECT_TRUE(widget.grab().save(path));
  return path;
}

void storeConnection() {
  ConnectionInfo info;
  info.address = QStringLiteral("nas.example.com");
  info.username = QStringLiteral("CORP\\alice");
  ServiceStatusManager::getInstance().setConnectionInfo(info);
}

QVector<LogData> activities() {
  const struct {
    int type;
    const char* event;
  } rows[] = {
      {velmhbx::DEVICE_CONNECT, R"({"server_ip":"nas.example.com","username":"alice"})"},
      {velmhbx::TASK_START, R"({"task_name":"Daily <PC>"})"},
      {velmhbx::PC_TAKE_SNAPSHOT_START, R"({"volume_name":"C:"})"},
      {velmhbx::PC_UPLOAD_VOLUME_START, R"({"volume_name":"C:","cbt":true})"},
      {velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR, R"({"volume_name":"D:","error_code":"5"})"},
      {velmhbx::PATH_RESTORE, R"({"path":"C:\\Users\\alice\\Documents\\Projects\\2026\\very long folder name"})"},
      {velmhbx::TASK_FINISH, R"({"task_name":"Daily <PC>"})"},
  };
  QVector<LogData> logs;
  int id = 0;
  for (const auto& row : rows) {
    LogData log;
    log.id = ++id;
    log.time = 1765700000ULL + static_cast<quint64>(id) * 60;
    log.type = row.type;
    log.event = row.event;
    logs.push_back(log);
  }
  return logs;
}

class WindowPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    lanterntest::LoadUiResources();
    storeConnection();
  }
};

TEST_F(WindowPictures, StatusWindowIdleBackupAndAtTwo) {
  MainWindow window;
  window.insertLog(activities());
  PObject idle;
  idle["last_backup_result"]["last_backup_status"] = "complete";
  idle["last_backup_result"]["last_success_time"] = 1765700000ULL;
  idle["next_backup_time"] = 1765786400ULL;
  window.updateStatus(SS_IDLE, idle);
  saved(window, QStringLiteral("status_window_idle"));
  PObject backup;
  backup["transfer"]["progress"] = 1500000ULL;
  backup["transfer"]["total"] = 52428800ULL;
  backup["transfer"]["speed"] = 123456789;
  window.updateStatus(SS_BACKUP_UPLOAD, backup);
  saved(window, QStringLiteral("status_window_backup"));

  setenv(DPIinfo::kScaleVariable, "2", 1);
  MainWindow large;
  large.insertLog(activities());
  large.updateStatus(SS_IDLE, idle);
  const QString path = saved(large, QStringLiteral("status_window_factor2"));
  unsetenv(DPIinfo::kScaleVariable);
  EXPECT_EQ(QImage(path).size(), QSize(1440, 970));
}

TEST_F(WindowPictures, WizardPages) {
  Wizard wizard;
  wizard.setFixedSize(Wizard::kWidth, Wizard::kHeight);
  wizard.showConnectionPage();
  saved(wizard, QStringLiteral("wizard_connection"));
  PObject content;
  content["server_name"] = "nas.example.com";
  content["temp_device"]["user_name"] = "alice";
  content["temp_device"]["backup_type"] = 2;
  content["task_template"]["template_name"] = "Default template";
  content["task_template"]["share_name"] = "backup";
  content["task_template"]["source_type"] = 1;
  content["task_template"]["retention_policy"] = R"({"keep_days":"30","gfs_weeks":"4"})";
  content["task_template"]["users_permissioned_by_name"] = PObject::array_type{PObject("alice"), PObject("bob")};
  ServiceStatusManager::getInstance().setServiceStatus(SS_AUTH_DONE, content);
  wizard.showSummaryPage();
  saved(wizard, QStringLiteral("wizard_summary"));
}

// The edit-connection dialog as the tray's command opens it and the proxy dialog as its Proxy
// button opens it, saved under `suffix`.
void saveForms(const QString& suffix) {
  ConnectionInfo info;
  info.address = QStringLiteral("nas.example.com");
  info.username = QStringLiteral("alice");
  UserInputDialog edit(new EditConnectionWidget(info), nullptr);
  edit.setWindowTitle(StrTable::LoadStr(StrTable::window_edit_connection));
  edit.setDescription(StrTable::LoadStr(StrTable::desc_input_user));
  const DPIinfo& dpi = DPIinfo::getInstance();
  edit.setFixedSize(dpi.scaled(kEditDialogWidth), dpi.scaled(kEditDialogHeight));
  saved(edit, QStringLiteral("edit_connection") + suffix);

  ProxyInfo proxy;
  proxy.use_proxy = true;
  proxy.proxy_ip = QStringLiteral("10.0.0.9");
  proxy.proxy_port = 3128;
  proxy.active_auth = true;
  proxy.domain = QStringLiteral("CORP");
  proxy.proxy_username = QStringLiteral("alice");
  UserInputDialog proxy_dialog(new ProxySettingWidget(proxy), nullptr);
  proxy_dialog.setDescription(QString());
  proxy_dialog.setFixedSize(dpi.scaled(EditConnectionWidget::kProxyDialogWidth),
                            dpi.scaled(EditConnectionWidget::kProxyDialogHeight));
  saved(proxy_dialog, QStringLiteral("proxy_settings") + suffix);
}

TEST_F(WindowPictures, FormsAboutAndUpdate) {
  saveForms(QString());

  AboutWindow about;
  saved(about, QStringLiteral("about"));
  UpdateStatusDialog update;
  update.setText(QStringLiteral("Upgrading warden database. Please keep this window open if you wish to launch "
                                "the agent automatically after upgrade."));
  update.hideOkButton(false);
  saved(update, QStringLiteral("update_status"));
}

TEST_F(WindowPictures, FormsAtTwo) {
  setenv(DPIinfo::kScaleVariable, "2", 1);
  saveForms(QStringLiteral("_factor2"));
  unsetenv(DPIinfo::kScaleVariable);
  const QString folder = QStringLiteral(HARBRIX_BINARY_DIR "/lantern_pictures/");
  EXPECT_EQ(QImage(folder + QStringLiteral("edit_connection_factor2.png")).size(),
            QSize(2 * kEditDialogWidth, 2 * kEditDialogHeight));
  EXPECT_EQ(QImage(folder + QStringLiteral("proxy_settings_factor2.png")).size(),
            QSize(2 * EditConnectionWidget::kProxyDialogWidth, 2 * EditConnectionWidget::kProxyDialogHeight));
}

}  // namespace
