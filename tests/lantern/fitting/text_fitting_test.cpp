// No text is cut in any window in any language: every window and page, filled from fixtures, in
// each of the 21 languages at scale factors 1 and 2, with the program's font; each label, button,
// check box, radio button, placeholder and table header must show its whole text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/status-window/main_status_widget.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/combo_box_select_widget.h"
#include "lantern/ui-agent/user-input-dialog/edit_connection_widget.h"
#include "lantern/ui-agent/user-input-dialog/input_account_widget.h"
#include "lantern/ui-agent/user-input-dialog/proxy_setting_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "lantern/ui-agent/windows/about_window.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "lantern/ui-agent/windows/update_status_dialog.h"
#include "lantern/ui-agent/wizard/display_label.h"
#include "lantern/ui-agent/wizard/summary_widget.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/dpi_info.h"
#include "tests/lantern/support/text_fit.h"
#include "tests/lantern/support/ui_resources.h"
#include "tests/lantern/support/window_fixtures.h"

namespace {

using StrTable::LoadStr;

const char* const kLanguages[] = {"chs", "cht", "csy", "dan", "enu", "fre", "ger", "hun", "ita", "jpn", "krn",
                                  "nld", "nor", "plk", "ptb", "ptg", "rus", "spn", "sve", "tha", "trk"};
// The program's own font and label colour (start-up sets them).
constexpr const char kFontFamily[] = "Microsoft Sans Serif";
constexpr int kFontPoints = 9;
constexpr const char kLabelStyle[] = "QLabel { color: #505A64; }";

struct Case {
  const char* language;
  int factor;
};

// Listings and failures name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.language << "_at_" << c.factor; }

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.language) + "_at_" + std::to_string(info.param.factor);
}

class TextFitting : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    lanterntest::LoadUiResources();
    lanterntest::storeConnection();
    qApp->setStyleSheet(QLatin1String(kLabelStyle));
  }

  void SetUp() override {
    ASSERT_TRUE(m_translator.load(QStringLiteral(":/") + QLatin1String(GetParam().language) + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&m_translator);
    setenv(DPIinfo::kScaleVariable, std::to_string(GetParam().factor).c_str(), 1);
    // A screen of factor 2 has twice the dots per inch: its point sizes are twice as many pixels.
    m_font = QApplication::font();
    QApplication::setFont(QFont(QLatin1String(kFontFamily), kFontPoints * GetParam().factor));
  }

  void TearDown() override {
    QApplication::setFont(m_font);
    unsetenv(DPIinfo::kScaleVariable);
    QCoreApplication::removeTranslator(&m_translator);
  }

  // Shows `window` and records every text of it that does not fit.
  void expectAllFit(QWidget* window, const char* what, const QList<const QWidget*>& may_elide = {}) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    const QStringList cut = lanterntest::textsThatDoNotFit(window, may_elide);
    EXPECT_TRUE(cut.isEmpty()) << what << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
    const QStringList unnamed = lanterntest::fieldsWithoutLabel(window);
    EXPECT_TRUE(unnamed.isEmpty()) << what << ": fields without a label: " << unnamed.join(QStringLiteral(", ")).toStdString();
    window->hide();
  }

  QTranslator m_translator;
  QFont m_font;
};

TEST_P(TextFitting, StatusWindowInEveryState) {
  MainWindow window;
  window.insertLog(lanterntest::activities());
  ASSERT_NE(window.statusWidget(), nullptr);
  // Address and user name are cut to fit on purpose, with the whole value in the tool tip.
  const QList<const QWidget*> values = {
      window.findChild<QWidget*>(QLatin1String(MainStatusWidget::kAddressValueName)),
      window.findChild<QWidget*>(QLatin1String(MainStatusWidget::kUserValueName))};
  for (const auto& state : lanterntest::statusStates()) {
    window.updateStatus(state.status, state.content);
    expectAllFit(&window, state.what, values);
  }
}

TEST_P(TextFitting, WizardPages) {
  Wizard wizard;
  wizard.fitDesignSize();
  wizard.showConnectionPage();
  expectAllFit(&wizard, "connection page");
  ServiceStatusManager::getInstance().setServiceStatus(SS_AUTH_DONE, lanterntest::summaryContent());
  wizard.hide();
  wizard.showSummaryPage();
  SummaryWidget* summary = wizard.findChild<SummaryWidget*>();
  ASSERT_NE(summary, nullptr);
  // The values from the server are cut to fit on purpose (the tool tip holds them whole).
  QList<const QWidget*> values;
  for (DisplayLabel* row : summary->rows()) {
    if (row->value()->objectName() != QLatin1String(SummaryWidget::kBackupTypeLinkName)) values << row->value();
  }
  expectAllFit(&wizard, "summary page", values);
  // The last row shows whole, at the end of the scrolling where the page is longer than its room.
  wizard.show();
  QScrollArea* area = wizard.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  QApplication::processEvents();
  const QList<DisplayLabel*> rows = summary->rows();
  ASSERT_FALSE(rows.isEmpty());
  const DisplayLabel* last = rows.last();
  const QRect shown(last->mapTo(area->viewport(), QPoint(0, 0)), last->size());
  EXPECT_TRUE(area->viewport()->rect().contains(shown)) << "last row at " << shown.y() << "+" << shown.height()
                                                        << " in a view of " << area->viewport()->height();
  // Nothing of the window lies over the page: the footer starts below it.
  const QWidget* footer = wizard.findChild<QPushButton*>(QLatin1String(Wizard::kConnectButtonName))->parentWidget();
  const int page_bottom = area->viewport()->mapTo(&wizard, QPoint(0, area->viewport()->height())).y();
  EXPECT_LE(page_bottom, footer->mapTo(&wizard, QPoint(0, 0)).y()) << "page ends at " << page_bottom;
  const bool longer = summary->height() > area->viewport()->height();
  EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, longer);
  wizard.hide();
}

TEST_P(TextFitting, InputDialogs) {
  ConnectionInfo info;
  info.address = QStringLiteral("nas.example.com");
  info.username = QStringLiteral("alice");
  UserInputDialog edit(new EditConnectionWidget(info), nullptr);
  edit.setWindowTitle(LoadStr(StrTable::window_edit_connection));
  edit.setDescription(LoadStr(StrTable::desc_input_user));
  edit.setDesignSize(EditConnectionWidget::kDialogWidth, EditConnectionWidget::kDialogHeight);
  expectAllFit(&edit, "edit connection");

  ProxyInfo proxy;
  proxy.use_proxy = true;
  proxy.proxy_ip = QStringLiteral("10.0.0.9");
  proxy.proxy_port = 3128;
  proxy.active_auth = true;
  UserInputDialog proxy_dialog(new ProxySettingWidget(proxy), nullptr);
  proxy_dialog.setDescription(QString());
  proxy_dialog.setDesignSize(EditConnectionWidget::kProxyDialogWidth, EditConnectionWidget::kProxyDialogHeight);
  expectAllFit(&proxy_dialog, "proxy settings");

  UserInputDialog admin(new InputAccountWidget(nullptr), nullptr);
  admin.setWindowTitle(LoadStr(StrTable::app_name));
  admin.setDesignSize(UserInputDialog::kWidth, UserInputDialog::kHeight);
  expectAllFit(&admin, "administrator account");

  auto* choice = new ComboBoxSelectWidget(nullptr);
  UserInputDialog backup_type(choice, nullptr);
  backup_type.setWindowTitle(LoadStr(StrTable::edit_backup_type));
  backup_type.setDescription(LoadStr(StrTable::change_backup_type));
  choice->insertItem(2, true, LoadStr(StrTable::desc_backup_type_pc));
  choice->insertItem(3, true, LoadStr(StrTable::desc_backup_type_server));
  backup_type.setDesignSize(UserInputDialog::kWidth, UserInputDialog::kHeight);
  expectAllFit(&backup_type, "backup type");
}

TEST_P(TextFitting, AboutUpdateAndTrayMenu) {
  AboutWindow about;
  expectAllFit(&about, "about");
  UpdateStatusDialog update;
  update.setText(LoadStr(StrTable::desc_updating_service));
  update.hideOkButton(true);
  expectAllFit(&update, "updating");
  update.setText(LoadStr(StrTable::desc_update_service_fail));
  update.hideOkButton(false);
  expectAllFit(&update, "update failed");

  SystemTray tray;
  tray.setState(SystemTray::S_CONNECTED);
  for (const auto& state : lanterntest::statusStates()) {
    tray.setServiceStatus(state.status, state.content);
    QMenu* menu = tray.contextMenu();
    ASSERT_NE(menu, nullptr);
    menu->adjustSize();
    expectAllFit(menu, state.what);
  }
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const char* language : kLanguages) {
    for (int factor : {1, 2}) cases.push_back({language, factor});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TextFitting, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
