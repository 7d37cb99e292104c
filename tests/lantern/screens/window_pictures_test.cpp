// Every window filled from fixtures and saved as a PNG under the build folder
// (lantern_pictures/), at factor 1, and the status window and the two forms also at 2: the visual
// check of the GUI.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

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
#include "tests/lantern/support/picture_file.h"
#include "tests/lantern/support/ui_resources.h"
#include "tests/lantern/support/window_fixtures.h"

namespace {

// Shows the widget and waits until it is exposed, so grab() captures painted content and not a
// blank surface. Then it writes the picture to PictureFolder()/name.png and returns that path, so
// a caller can reopen the file and check its pixel size. Failures are non-fatal expectations, so
// the remaining pictures are still saved.
QString saved(QWidget& widget, const QString& name) {
  widget.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
  const QString path = lanterntest::PictureFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
  EXPECT_TRUE(lanterntest::SavePicture(widget.grab(), path));
  return path;
}

class WindowPictures : public ::testing::Test {
 protected:
  // Runs once before every test in the suite. TZ=UTC makes the timestamps drawn in the status
  // window the same on every machine, and resources and the stored connection are in place before
  // any window is built.
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    lanterntest::LoadUiResources();
    lanterntest::storeConnection();
  }
};

TEST_F(WindowPictures, StatusWindowIdleBackupAndAtTwo) {
  MainWindow window;
  window.insertLog(lanterntest::activities());
  PObject idle;
  idle["last_backup_result"]["last_backup_status"] = "complete";
  idle["last_backup_result"]["last_success_time"] = 1765700000ULL;
  idle["next_backup_time"] = 1765786400ULL;
  // Times are seconds since the epoch. The same window is updated twice, so the second picture
  // shows the upload state over the same activity list.
  window.updateStatus(SS_IDLE, idle);
  saved(window, QStringLiteral("status_window_idle"));
  PObject backup;
  backup["transfer"]["progress"] = 1500000ULL;
  backup["transfer"]["total"] = 52428800ULL;
  backup["transfer"]["speed"] = 123456789;
  window.updateStatus(SS_BACKUP_UPLOAD, backup);
  saved(window, QStringLiteral("status_window_backup"));

  // Set only before the second window is built; the first window stays at factor 1.
  setenv(DPIinfo::kScaleVariable, "2", 1);
  MainWindow large;
  large.insertLog(lanterntest::activities());
  large.updateStatus(SS_IDLE, idle);
  const QString path = saved(large, QStringLiteral("status_window_factor2"));
  // Cleared straight after the save so the tests that follow run at factor 1.
  unsetenv(DPIinfo::kScaleVariable);
  // 1440 x 970 is 2 x (720 x 485), the status window's size at factor 1.
  EXPECT_EQ(QImage(path).size(), QSize(1440, 970));
}

TEST_F(WindowPictures, WizardPages) {
  Wizard wizard;
  wizard.fitDesignSize();
  wizard.showConnectionPage();
  saved(wizard, QStringLiteral("wizard_connection"));
  // The status is stored in the shared ServiceStatusManager before the summary page is shown, and
  // the singleton keeps it after this test ends.
  ServiceStatusManager::getInstance().setServiceStatus(SS_AUTH_DONE, lanterntest::summaryContent());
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
  // At factor 2, FormsAtTwo expects the saved picture to be exactly twice this design size.
  edit.setDesignSize(EditConnectionWidget::kDialogWidth, EditConnectionWidget::kDialogHeight);
  saved(edit, QStringLiteral("edit_connection") + suffix);

  ProxyInfo proxy = lanterntest::manualProxy();
  proxy.domain = QStringLiteral("CORP");
  proxy.proxy_username = QStringLiteral("alice");
  UserInputDialog proxy_dialog(new ProxySettingWidget(proxy), nullptr);
  proxy_dialog.setDescription(QString());
  // The proxy dialog is sized from EditConnectionWidget's proxy constants, not from
  // ProxySettingWidget.
  proxy_dialog.setDesignSize(EditConnectionWidget::kProxyDialogWidth, EditConnectionWidget::kProxyDialogHeight);
  saved(proxy_dialog, QStringLiteral("proxy_settings") + suffix);
}

TEST_F(WindowPictures, FormsAboutAndUpdate) {
  // An empty suffix gives the plain file names edit_connection.png and proxy_settings.png.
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
  // Set before saveForms builds the dialogs, so both dialogs are built at factor 2.
  saveForms(QStringLiteral("_factor2"));
  unsetenv(DPIinfo::kScaleVariable);
  const QString folder = lanterntest::PictureFolder() + QLatin1Char('/');
  // For example, a design width W must give a picture 2W pixels wide, with no rounding allowed.
  EXPECT_EQ(QImage(folder + QStringLiteral("edit_connection_factor2.png")).size(),
            QSize(2 * EditConnectionWidget::kDialogWidth, 2 * EditConnectionWidget::kDialogHeight));
  EXPECT_EQ(QImage(folder + QStringLiteral("proxy_settings_factor2.png")).size(),
            QSize(2 * EditConnectionWidget::kProxyDialogWidth, 2 * EditConnectionWidget::kProxyDialogHeight));
}

}  // namespace
