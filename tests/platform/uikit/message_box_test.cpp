/*
 * Checks the blocking helpers showConfirmMsg, showWarningMsg and showInfoMsg. AnswerBox arms a
 * WhenShown handler before each call, and that handler presses a button once the box appears,
 * which ends the box's own event loop.
 */
#include "platform/uikit/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "tests/support/qt_sheet_driver.h"

namespace {

// Presses the box's button with `role` once the box shows.
void AnswerBox(QMessageBox::StandardButton button, QString* shown_text = nullptr) {
  // The lambda copies button and shown_text, since it runs after AnswerBox has returned. It must
  // be armed before the show call, which does not return until a button is pressed.
  testsupport::WhenShown(QLatin1String(kMessageBoxName), [=](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    ASSERT_NE(box, nullptr);
    if (shown_text != nullptr) *shown_text = box->text();
    QTest::mouseClick(box->button(button), Qt::LeftButton);
  });
}

// 1024 is the value of QMessageBox::Ok; Cancel must give anything else.
TEST(MessageBoxTest, ConfirmGives1024OnlyForOk) {
  AnswerBox(QMessageBox::Ok);
  EXPECT_EQ(showConfirmMsg(QStringLiteral("Harbrix"), QStringLiteral("Sure?"), nullptr), 1024);
  AnswerBox(QMessageBox::Cancel);
  EXPECT_NE(showConfirmMsg(QStringLiteral("Harbrix"), QStringLiteral("Sure?"), nullptr), 1024);
}

TEST(MessageBoxTest, WarningAndInfoReturnWhenClosed) {
  QString text;
  AnswerBox(QMessageBox::Ok, &text);
  showWarningMsg(QStringLiteral("Harbrix"), QStringLiteral("Already opened"), nullptr);
  // The text is read from the box while it is shown, which proves the message reached the dialog.
  EXPECT_EQ(text, QStringLiteral("Already opened"));
  AnswerBox(QMessageBox::Ok, &text);
  showInfoMsg(QStringLiteral("Harbrix"), QStringLiteral("Still running"), nullptr);
  EXPECT_EQ(text, QStringLiteral("Still running"));
}

}  // namespace
