// No text is cut in any window in any language: every window and page, filled from fixtures, in
// each of the 21 languages at scale factors 1 and 2, with the program's font; each label, button,
// check box, radio button, placeholder, table header and text box must show its whole text
// without scrolling, and the rows of the summary must stay apart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMap>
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

#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/startup/program_font.h"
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
// The program's label colour (start-up sets it, and its font).
constexpr const char kLabelStyle[] = "QLabel { color: #505A64; }";

// Design pixels that at least part the texts of two rows of a list: closer, they read as one.
constexpr int kMinRowGap = 4;

// One error code for each text that an error code brings (the panel's error state).
QList<int> codePerErrorText() {
  QMap<int, int> codes;
  for (int code = 0; code <= 0xFFFF; ++code) {
    if (!codes.contains(ErrorHelper::textIdFor(code))) codes.insert(ErrorHelper::textIdFor(code), code);
  }
  return codes.values();
}

// The summary as the server offers it, with `source_type` and `backup_type`.
PObject summaryOffer(int source_type, int backup_type) {
  PObject content = lanterntest::summaryContent();
  content["task_template"]["source_type"] = source_type;
  content["temp_device"]["backup_type"] = backup_type;
  return content;
}

// Every row of the summary lies whole in the page's view as it first shows, and the view
// does not scroll: nothing is under its edge.
void expectWholeWithoutScrolling(Wizard* wizard, SummaryWidget* summary, const char* what) {
  QScrollArea* area = wizard->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->verticalScrollBar()->maximum(), 0)
      << what << ": the page scrolls, " << summary->height() << " high in a view of " << area->viewport()->height();
  for (const DisplayLabel* row : summary->rows()) {
    const QRect shown(row->mapTo(area->viewport(), QPoint(0, 0)), row->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown))
        << what << ": row '" << row->description()->text().toStdString() << "' at " << shown.y() << "+"
        << shown.height() << " in a view of " << area->viewport()->height();
  }
  // Nothing of the window lies over the page: the footer starts below it.
  const QWidget* footer = wizard->findChild<QPushButton*>(QLatin1String(Wizard::kConnectButtonName))->parentWidget();
  const int page_bottom = area->viewport()->mapTo(wizard, QPoint(0, area->viewport()->height())).y();
  EXPECT_LE(page_bottom, footer->mapTo(wizard, QPoint(0, 0)).y()) << what << ": page ends at " << page_bottom;
}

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
    m_whole_words = lanterntest::wordsKeptWhole(QLatin1String(GetParam().language));
    QCoreApplication::installTranslator(&m_translator);
    setenv(DPIinfo::kScaleVariable, std::to_string(GetParam().factor).c_str(), 1);
    // A screen of factor 2 has twice the dots per inch: its point sizes are twice as many pixels.
    m_font = QApplication::font();
    QFont font = startup::programFont(QLatin1String(GetParam().language));
    font.setPointSize(font.pointSize() * GetParam().factor);
    QApplication::setFont(font);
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
    expectShownFit(window, what, may_elide);
    window->hide();
  }

  // The same for a window that is shown.
  void expectShownFit(QWidget* window, const char* what, const QList<const QWidget*>& may_elide = {}) {
    QApplication::processEvents();
    const QStringList cut = lanterntest::textsThatDoNotFit(window, may_elide);
    EXPECT_TRUE(cut.isEmpty()) << what << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
    const QStringList parted = lanterntest::linesEndingInsideWords(window, m_whole_words);
    EXPECT_TRUE(parted.isEmpty()) << what << ": lines end inside a word:\n  " << parted.join(QStringLiteral("\n  ")).toStdString();
    const QStringList unnamed = lanterntest::fieldsWithoutLabel(window);
    EXPECT_TRUE(unnamed.isEmpty()) << what << ": fields without a label: " << unnamed.join(QStringLiteral(", ")).toStdString();
  }

  // Shows the summary of the offer in the status store and checks it: every text whole but the
  // server's values (cut to fit on purpose, the tool tip holds them whole), rows apart, all rows
  // in view without scrolling, and in English the wizard at its design size.
  void expectSummaryFits(Wizard* wizard, const std::string& what) {
    wizard->showSummaryPage();
    SummaryWidget* summary = wizard->summaryPage();
    const QList<DisplayLabel*> rows = summary->rows();
    const QList<const QWidget*> values = {rows[0]->value(), rows[1]->value(), rows[2]->value(),
                                          rows[3]->value(), rows[6]->value(), rows[7]->value()};
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard));
    expectShownFit(wizard, what.c_str(), values);
    const QStringList touching = lanterntest::rowsThatTouch(QList<const QWidget*>(rows.begin(), rows.end()),
                                                            DPIinfo::getInstance().scaled(kMinRowGap));
    EXPECT_TRUE(touching.isEmpty()) << what << ":\n  " << touching.join(QStringLiteral("\n  ")).toStdString();
    expectWholeWithoutScrolling(wizard, summary, what.c_str());
    if (std::string(GetParam().language) == "enu") {
      const DPIinfo& dpi = DPIinfo::getInstance();
      EXPECT_EQ(wizard->size(), QSize(dpi.scaled(Wizard::kWidth), dpi.scaled(Wizard::kHeight))) << what;
    }
    wizard->hide();
  }

  QTranslator m_translator;
  QFont m_font;
  QStringList m_whole_words;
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
  // The error state with each text an error code can bring, the panel on its own.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (int code : codePerErrorText()) {
    PObject error;
    error["error"]["code"] = code;
    window.updateStatus(SS_ERROR, error);
    QApplication::processEvents();
    const QStringList cut = lanterntest::textsThatDoNotFit(window.statusWidget(), values);
    EXPECT_TRUE(cut.isEmpty()) << "error " << code << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
    const QStringList parted = lanterntest::linesEndingInsideWords(window.statusWidget(), m_whole_words);
    EXPECT_TRUE(parted.isEmpty()) << "error " << code << ": lines end inside a word:\n  "
                                  << parted.join(QStringLiteral("\n  ")).toStdString();
  }
  window.hide();
}

TEST_P(TextFitting, WizardPages) {
  const int source_types[] = {1, 2, 3, 0};
  for (int source_type : source_types) {
    for (int backup_type : {2, 3}) {
      const std::string what = "summary page, source type " + std::to_string(source_type) + ", backup type " +
                               std::to_string(backup_type);
      ServiceStatusManager::getInstance().setServiceStatus(SS_AUTH_DONE, summaryOffer(source_type, backup_type));
      Wizard wizard;
      wizard.fitDesignSize();
      expectSummaryFits(&wizard, what);
    }
  }
  // As the wizard goes: the connection page, then one offer after another.
  Wizard wizard;
  wizard.fitDesignSize();
  wizard.showConnectionPage();
  expectAllFit(&wizard, "connection page");
  for (int source_type : source_types) {
    ServiceStatusManager::getInstance().setServiceStatus(SS_AUTH_DONE, summaryOffer(source_type, 2));
    wizard.hide();
    expectSummaryFits(&wizard, "summary page after the connection page, source type " + std::to_string(source_type));
  }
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

  ProxyInfo proxy = lanterntest::manualProxy();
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
