// The tray icon on a real X server with a real notification area (Xvfb and trayer, started by
// this program's main): it docks, and xdotool's pointer and keys reach it through the server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWidgetAction>
#include <algorithm>
#include <memory>
#include <vector>

#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "tests/lantern/support/tray_display.h"
#include "tests/lantern/support/picture_file.h"
#include "tests/lantern/support/ui_resources.h"
#include "tests/support/process.h"

namespace {

using lanterntest::ScreenRect;
using StrTable::LoadStr;

constexpr int kWaitMs = 15000;
// Well inside the double-click interval, and long enough to be two clicks.
constexpr char kClickGapMs[] = "60";
constexpr int kClickMarginMs = 100;
constexpr char kLeft[] = "1";
constexpr char kRight[] = "3";

bool xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return testsupport::runProgram(argv) == 0;
}

// Moves the pointer to `at` (screen pixels) and clicks `button` `times` times.
bool clickAt(const QPoint& at, const char* button, int times = 1) {
  return xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "--repeat",
                  std::to_string(times), "--delay", kClickGapMs, button});
}

QPoint centre(const ScreenRect& rect) { return QPoint(rect.x + rect.width / 2, rect.y + rect.height / 2); }

// The icon's own window: Qt's tray code names it so.
QWidget* iconWidget() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("QSystemTrayIconSys")) return widget;
  }
  return nullptr;
}

QStringList entries(const QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (auto* widget_action = qobject_cast<QWidgetAction*>(action)) {
      texts << static_cast<QLabel*>(widget_action->defaultWidget())->text();
    } else {
      texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
  }
  return texts;
}

QAction* entry(const QMenu* menu, int text_id) {
  for (QAction* action : menu->actions()) {
    if (action->text() == LoadStr(text_id)) return action;
  }
  return nullptr;
}

// Saves the open menu beside the other windows' pictures (lantern_pictures/).
void savePicture(QMenu* menu, const QString& name) {
  EXPECT_TRUE(lanterntest::SavePicture(menu->grab(), lanterntest::PictureFolder() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

int menuCount() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) count += qobject_cast<QMenu*>(widget) != nullptr;
  return count;
}

class TrayOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!lanterntest::traySkipReason().empty()) {
      GTEST_SKIP() << "No X server with a notification area: " << lanterntest::traySkipReason();
    }
    lanterntest::LoadUiResources();
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, kWaitMs))
        << "trayer never took the notification area";
    tray_ = std::make_unique<SystemTray>();
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) { activations_.push_back(reason); });
    tray_->setVisible(true);
    const std::string instance = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          icon_ = lanterntest::dockedWindow(instance);
          return icon_.has_value() && lanterntest::windowViewable(icon_->id);
        },
        kWaitMs))
        << "the icon never docked in trayer's panel";
    // Soon after docking Qt may replace the icon's window with a new one (it docks again when the
    // notification area speaks up), and clicks on the old one are lost. Pointer input is sure to
    // reach the icon once Qt's current icon window is the docked one and has seen the pointer
    // come in; until then the pointer keeps moving over the docked window, a pixel each way.
    int nudge = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          QWidget* icon = iconWidget();
          icon_ = lanterntest::dockedWindow(instance);
          if (icon != nullptr && icon_.has_value() && icon->winId() == icon_->id && icon->underMouse()) return true;
          if (icon_.has_value()) {
            const QPoint at = centre(*icon_) + QPoint(nudge++ % 2, 0);
            xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())});
          }
          return false;
        },
        kWaitMs))
        << "Qt never saw the pointer over its docked icon";
  }

  // Clicks `button` `times` times at the icon's centre, once the double-click interval has passed
  // since the last clicks there, so that these never pair with them.
  bool clickIcon(const char* button, int times = 1) {
    const qint64 apart = QApplication::doubleClickInterval() + kClickMarginMs;
    if (last_click_.isValid() && last_click_.elapsed() < apart) {
      QTest::qWait(static_cast<int>(apart - last_click_.elapsed()));
    }
    const bool sent = clickAt(centre(*icon_), button, times);
    last_click_.start();
    return sent;
  }

  // Double-clicks the icon and waits until Qt has seen the double click.
  void doubleClickIcon() {
    activations_.clear();
    ASSERT_TRUE(clickIcon(kLeft, 2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return activated(QSystemTrayIcon::DoubleClick); }, kWaitMs));
  }

  // Right-clicks the icon and waits until Qt has seen it.
  void rightClickIcon() {
    activations_.clear();
    ASSERT_TRUE(clickIcon(kRight));
    ASSERT_TRUE(QTest::qWaitFor([this] { return activated(QSystemTrayIcon::Context); }, kWaitMs));
  }

  // Right-clicks the icon and waits for its menu on the screen.
  QMenu* openMenu() {
    rightClickIcon();
    QMenu* menu = tray_->contextMenu();
    EXPECT_NE(menu, nullptr);
    if (menu == nullptr) return nullptr;
    EXPECT_TRUE(
        QTest::qWaitFor([menu] { return menu->isVisible() && lanterntest::windowViewable(menu->winId()); }, kWaitMs));
    return menu;
  }

  static void clickEntry(QMenu* menu, QAction* action) {
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(clickAt(menu->mapToGlobal(menu->actionGeometry(action).center()), kLeft));
  }

  std::unique_ptr<SystemTray> tray_;
  bool activated(QSystemTrayIcon::ActivationReason reason) const {
    return std::find(activations_.begin(), activations_.end(), reason) != activations_.end();
  }

  std::vector<QSystemTrayIcon::ActivationReason> activations_;
  QElapsedTimer last_click_;
  std::optional<ScreenRect> icon_;
};

// Embedded in trayer's panel, the icon's window no longer knows its place on the screen, so
// Qt's geometry() gives only its size; the server's tree gives the place.
TEST_F(TrayOnX, IconDocksInThePanelAtQtsSize) {
  EXPECT_EQ(tray_->geometry().size(), QSize(icon_->width, icon_->height));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_TRUE(screen.contains(QRect(icon_->x, icon_->y, icon_->width, icon_->height)));
}

TEST_F(TrayOnX, DoubleClickShowsTheStatusWindowOnlyWhenConnected) {
  QSignalSpy shows(tray_.get(), &SystemTray::sigShowMainWindow);
  QSignalSpy hub_shows(GlobalConnecter::getInstance(), &GlobalConnecter::sigShowMainWindow);
  doubleClickIcon();
  EXPECT_EQ(shows.count(), 0);
  tray_->setState(SystemTray::S_CONNECTED);
  doubleClickIcon();
  EXPECT_EQ(shows.count(), 1);
  EXPECT_EQ(hub_shows.count(), 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // a left button opens no menu
}

TEST_F(TrayOnX, RightClickShowsTheNineEntriesOnlyWhenConnected) {
  rightClickIcon();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  tray_->setState(SystemTray::S_CONNECTED);
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  EXPECT_EQ(entries(menu), (QStringList{"Idle", "-", "View backup status", "Edit connection", "Log out", "-", "About",
                                        "Help", "Exit"}));
  savePicture(menu, QStringLiteral("tray_menu"));
  ASSERT_TRUE(xdotool({"key", "Escape"}));
  EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, kWaitMs));
}

TEST_F(TrayOnX, GreyedCommandsIgnoreClicksInEnglishAndGerman) {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  for (const char* language : {"", "ger"}) {
    SCOPED_TRACE(*language != '\0' ? language : "enu");
    QTranslator translator;
    if (*language != '\0') {
      ASSERT_TRUE(translator.load(QStringLiteral(":/%1.qm").arg(QLatin1String(language))));
      QApplication::installTranslator(&translator);
    }
    tray_->setState(SystemTray::S_INIT);
    tray_->setServiceStatus(SS_BACKUP, PObject());
    tray_->setState(SystemTray::S_CONNECTED);
    tray_->disableUserInput(true);
    QSignalSpy logouts(hub, &GlobalConnecter::sigLogoutService);
    QSignalSpy edits(hub, &GlobalConnecter::sigShowEditConnectionWindow);
    QSignalSpy abouts(hub, &GlobalConnecter::sigShowAboutWindow);

    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    using namespace StrTable;
    EXPECT_EQ(entries(menu), (QStringList{LoadStr(desc_status_backup), "-", LoadStr(act_tray_status),
                                          LoadStr(act_tray_edit_conn), LoadStr(act_tray_logout), "-",
                                          LoadStr(act_about), LoadStr(act_help), LoadStr(act_tray_quit)}));
    if (*language != '\0') {
      EXPECT_EQ(LoadStr(act_tray_edit_conn), QStringLiteral("Verbindung bearbeiten"));
    }
    for (QAction* action : menu->actions()) {
      const bool needs_service = action == entry(menu, act_tray_edit_conn) || action == entry(menu, act_tray_logout);
      EXPECT_EQ(action->isEnabled(), !needs_service) << action->text().toStdString();
    }
    savePicture(menu, QStringLiteral("tray_menu_greyed_") + QLatin1String(*language != '\0' ? language : "enu"));
    // The greyed entries are clicked first; the click on About that closes the menu comes after
    // them, so once About has fired they have had their chance.
    clickEntry(menu, entry(menu, act_tray_logout));
    clickEntry(menu, entry(menu, act_tray_edit_conn));
    clickEntry(menu, entry(menu, act_about));
    ASSERT_TRUE(QTest::qWaitFor([&] { return abouts.count() == 1; }, kWaitMs));
    EXPECT_EQ(logouts.count(), 0);
    EXPECT_EQ(edits.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, kWaitMs));

    tray_->disableUserInput(false);
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    clickEntry(menu, entry(menu, act_tray_logout));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logouts.count() == 1; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, kWaitMs));
    QApplication::removeTranslator(&translator);
  }
}

TEST_F(TrayOnX, ThreeStateChangesLeaveOneMenuTheLastBuilt) {
  const int before = menuCount();
  tray_->setState(SystemTray::S_CONNECTED);
  QPointer<QMenu> first = tray_->contextMenu();
  tray_->setState(SystemTray::S_INIT);
  tray_->setState(SystemTray::S_CONNECTED);
  QPointer<QMenu> last = tray_->contextMenu();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(menuCount(), before + 1);
  QMenu* shown = openMenu();
  EXPECT_EQ(shown, last.data());
  EXPECT_EQ(QApplication::activePopupWidget(), last.data());
}

}  // namespace
