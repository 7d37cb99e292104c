/*
 * Tests UserInputDialog as it wraps the administrator form: marking empty fields, Return and
 * Escape, the description label, tab order, and the sizes scaled by HARBRIX_UI_SCALE. After OK
 * passes validation, sigOkClicked fires and the dialog runs a processing sheet over a mask until
 * quit() or quitMask() ends it. Tests that press OK connect a handler first and end the sheet from
 * it, directly or through testsupport::WhenShown once the sheet appears, so that the click
 * returns. quitMask() leaves the dialog open for another OK, while quit() closes it.
 */
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/input_account_widget.h"
#include "platform/uikit/styled_widgets.h"
#include "platform/uikit/velm_mask.h"
#include "platform/uikit/velm_message_sheet.h"
#include "tests/support/qt_sheet_driver.h"
#include "tests/support/scoped_env.h"

namespace {

// The object name by which WhenShown finds the processing sheet.
const QString kSheetName = QLatin1String(VelmMessageSheet::kObjectName);

// The administrator dialog as the controller builds it, shown and active.
class AccountDialogTest : public ::testing::Test {
 protected:
  // Waits until the dialog is active so key clicks and focus moves reach its fields.
  void SetUp() override {
    form = new InputAccountWidget(nullptr);
    dialog = std::make_unique<UserInputDialog>(form, nullptr);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }

  QLineEdit* account() const { return form->findChild<QLineEdit*>(QLatin1String(InputAccountWidget::kAccountName)); }
  QLineEdit* password() const { return form->findChild<QLineEdit*>(QLatin1String(InputAccountWidget::kPasswordName)); }
  VelmButton* ok() const { return dialog->findChild<VelmButton*>(QLatin1String(UserInputDialog::kOkButtonName)); }
  VelmButton* cancel() const {
    return dialog->findChild<VelmButton*>(QLatin1String(UserInputDialog::kCancelButtonName));
  }
  // Reads the form's error property, which holds the marking of an empty field.
  static bool Marked(QLineEdit* edit) { return edit->property(InputAccountWidget::kErrorProperty).toBool(); }

  InputAccountWidget* form = nullptr;
  std::unique_ptr<UserInputDialog> dialog;
};

TEST_F(AccountDialogTest, EmptyPasswordIsMarkedAndNothingIsSent) {
  QSignalSpy ok_clicked(dialog.get(), &UserInputDialog::sigOkClicked);
  EXPECT_FALSE(Marked(account()));
  EXPECT_FALSE(Marked(password()));
  QTest::keyClicks(account(), QStringLiteral("admin"));
  // The account is filled and the password empty, so only the password is marked. No signal fires,
  // no sheet shows and the dialog stays open.
  QTest::mouseClick(ok(), Qt::LeftButton);
  EXPECT_FALSE(Marked(account()));
  EXPECT_TRUE(Marked(password()));
  EXPECT_EQ(ok_clicked.count(), 0);
  EXPECT_FALSE(dialog->processingSheet()->isVisible());
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(AccountDialogTest, LeavingAFieldMarksItWhenEmptyAndClearsItOnceFilled) {
  // Untouched and left empty: marked.
  account()->setFocus();
  // Leaving the empty account marks it; the password has not been left yet, so it stays unmarked.
  password()->setFocus();
  EXPECT_TRUE(Marked(account()));
  EXPECT_FALSE(Marked(password()));
  // Filled and left: unmarked.
  QTest::keyClicks(account(), QStringLiteral("x"));
  account()->setFocus();
  password()->setFocus();
  EXPECT_FALSE(Marked(account()));
  // Emptied again and left: marked again.
  account()->setFocus();
  QTest::keyClick(account(), Qt::Key_Backspace);
  password()->setFocus();
  EXPECT_TRUE(Marked(account()));
}

TEST_F(AccountDialogTest, ReturnIsOkAndEscapeIsCancel) {
  QSignalSpy ok_clicked(dialog.get(), &UserInputDialog::sigOkClicked);
  QSignalSpy cancelled(dialog.get(), &UserInputDialog::sigCancelClicked);
  // Ends the sheet inside the OK handler so that Return comes back with the dialog still open.
  QObject::connect(dialog.get(), &UserInputDialog::sigOkClicked, dialog.get(), [&] { dialog->quitMask(); });
  QTest::keyClicks(account(), QStringLiteral("admin"));
  QTest::keyClicks(password(), QStringLiteral("secret"));
  QTest::keyClick(password(), Qt::Key_Return);
  EXPECT_EQ(ok_clicked.count(), 1);
  EXPECT_TRUE(dialog->isVisible());
  // Escape from any field emits cancel, rejects the dialog and hides it.
  QTest::keyClick(account(), Qt::Key_Escape);
  EXPECT_EQ(cancelled.count(), 1);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AccountDialogTest, DescriptionDefaultsToTheAdministratorPromptAndHidesWhenEmpty) {
  auto* label = dialog->findChild<QLabel*>(QLatin1String(UserInputDialog::kDescriptionName));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), StrTable::LoadStr(StrTable::desc_input_admin));
  EXPECT_TRUE(label->isVisible());
  // Clearing the description hides the label. Setting new text afterwards is expected to leave the
  // label hidden.
  dialog->setDescription(QString());
  EXPECT_FALSE(label->isVisible());
  dialog->setDescription(QStringLiteral("again"));
  EXPECT_FALSE(label->isVisible());
}

TEST_F(AccountDialogTest, FormIsReadExactlyAsTypedWhileTheSheetRuns) {
  QString seen_account;
  QString seen_password;
  bool sheet_shown = false;
  // The fields are read inside the OK handler, while the sheet is about to run.
  QObject::connect(dialog.get(), &UserInputDialog::sigOkClicked, dialog.get(), [&] {
    seen_account = form->getAccount();
    seen_password = form->getPassword();
    testsupport::WhenShown(kSheetName, [&](QWidget*) {
      sheet_shown = true;
      dialog->quit();
    });
  });
  // Leading and trailing spaces are typed on purpose: getAccount and getPassword must return them
  // unchanged.
  QTest::keyClicks(account(), QStringLiteral("  admin "));
  QTest::keyClicks(password(), QStringLiteral(" pass word "));
  QTest::mouseClick(ok(), Qt::LeftButton);
  EXPECT_TRUE(sheet_shown);
  EXPECT_EQ(seen_account, QStringLiteral("  admin "));
  EXPECT_EQ(seen_password, QStringLiteral(" pass word "));
  EXPECT_FALSE(dialog->isVisible());
}

// After quitMask() the dialog takes a second OK and runs the sheet again.
TEST_F(AccountDialogTest, SecondOkAfterQuitMaskRunsTheSheetAgain) {
  int sheets = 0;
  QObject::connect(dialog.get(), &UserInputDialog::sigOkClicked, dialog.get(), [&] {
    testsupport::WhenShown(kSheetName, [&](QWidget*) {
      ++sheets;
      // Ends the sheet but not the dialog, so the mask goes and the OK button can be clicked
      // again.
      dialog->quitMask();
    });
  });
  QTest::keyClicks(account(), QStringLiteral("admin"));
  QTest::keyClicks(password(), QStringLiteral("secret"));
  QTest::mouseClick(ok(), Qt::LeftButton);
  EXPECT_EQ(sheets, 1);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->findChildren<VelmMask*>().size(), 0);
  QTest::mouseClick(ok(), Qt::LeftButton);
  EXPECT_EQ(sheets, 2);
}

// A failure answered at once, inside the OK handler, ends the coming sheet at once.
TEST_F(AccountDialogTest, QuitMaskInsideTheOkHandlerEndsTheComingSheet) {
  QObject::connect(dialog.get(), &UserInputDialog::sigOkClicked, dialog.get(), [&] { dialog->quitMask(); });
  QTest::keyClicks(account(), QStringLiteral("admin"));
  QTest::keyClicks(password(), QStringLiteral("secret"));
  QTest::mouseClick(ok(), Qt::LeftButton);  // returns: the sheet did not wait for anyone
  // The sheet never started its wait, because quitMask came before it.
  EXPECT_FALSE(dialog->processingSheet()->isRunning());
  EXPECT_EQ(dialog->findChildren<VelmMask*>().size(), 0);
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(AccountDialogTest, EscapeLeavesTheProcessingSheetRunningAndAHiddenDialogHidesIt) {
  QSignalSpy cancelled(dialog.get(), &UserInputDialog::sigCancelClicked);
  bool running_after_escape = false;
  bool hidden_with_dialog = false;
  QObject::connect(dialog.get(), &UserInputDialog::sigOkClicked, dialog.get(), [&] {
    testsupport::WhenShown(kSheetName, [&](QWidget* sheet) {
      // Escape is sent to whatever has focus, or else to the sheet, and then to the password
      // field. While the sheet runs, neither press cancels.
      QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : sheet, Qt::Key_Escape);
      QTest::keyClick(password(), Qt::Key_Escape);
      running_after_escape = dialog->processingSheet()->isRunning() && sheet->isVisible() && dialog->isVisible();
      // Hiding the dialog hides the sheet too, but the sheet keeps running until quitMask.
      dialog->hide();
      hidden_with_dialog = !sheet->isVisible() && dialog->processingSheet()->isRunning();
      dialog->quitMask();
    });
  });
  QTest::keyClicks(account(), QStringLiteral("admin"));
  QTest::keyClicks(password(), QStringLiteral("secret"));
  QTest::mouseClick(ok(), Qt::LeftButton);
  EXPECT_TRUE(running_after_escape);
  EXPECT_TRUE(hidden_with_dialog);
  EXPECT_EQ(cancelled.count(), 0);
}

TEST_F(AccountDialogTest, FieldsHaveAccessibleNamesAndTabOrderUserPasswordOkCancel) {
  EXPECT_EQ(account()->accessibleName(), StrTable::LoadStr(StrTable::desc_username));
  EXPECT_EQ(password()->accessibleName(), StrTable::LoadStr(StrTable::desc_password));
  EXPECT_EQ(password()->echoMode(), QLineEdit::Password);
  account()->setFocus();
  // Starting from the account field, three Tabs visit the password, OK and Cancel.
  QList<QWidget*> order{dialog->focusWidget()};
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    order.append(dialog->focusWidget());
  }
  const QList<QWidget*> expected{account(), password(), ok(), cancel()};
  EXPECT_EQ(order, expected);
}

TEST(UserInputDialogScaleTest, DesignSizesScaleWithTheDpiFactor) {
  const struct {
    const char* scale;
    QSize dialog;
    QSize field;
  } cases[] = {{"1", {500, 200}, {300, 30}}, {"1.5", {750, 300}, {450, 45}}, {"2", {1000, 400}, {600, 60}}};
  for (const auto& c : cases) {
    testsupport::ScopedEnv scale("HARBRIX_UI_SCALE", std::string(c.scale));
    auto* form = new InputAccountWidget(nullptr);
    UserInputDialog dialog(form, nullptr);
    EXPECT_EQ(dialog.minimumSize(), c.dialog) << c.scale;
    EXPECT_EQ(dialog.maximumSize(), c.dialog) << c.scale;
    auto* field = form->findChild<QLineEdit*>(QLatin1String(InputAccountWidget::kAccountName));
    EXPECT_EQ(field->minimumSize(), c.field) << c.scale;
  }
}

}  // namespace
