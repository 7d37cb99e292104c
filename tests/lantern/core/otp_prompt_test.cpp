/*
 * Tests getOtp, which shows a VelmInputSheet asking for a one-time code and returns 0 with the
 * typed code, or -1 with the code unchanged when the sheet is cancelled. getOtp returns only after
 * the sheet is answered, so each test registers a WhenShown callback before calling it, and the
 * callback types and clicks by object name. With a parent widget, the sheet lies over a VelmMask
 * on the parent's window, and the mask is gone once getOtp returns.
 */
#include "lantern/ui-agent/otp_prompt.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/velm_input_sheet.h"
#include "platform/uikit/velm_mask.h"
#include "tests/support/qt_sheet_driver.h"

namespace {

// Types `code` into the sheet once it shows and confirms or cancels; reports whether a mask lay
// over the sheet's window.
void AnswerOtp(const QString& code, bool confirm, bool* masked) {
  testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [=](QWidget* sheet) {
    // A sheet that is its own window, shown without a parent, has no window to mask, so masked
    // ends up false.
    QWidget* window = sheet->isWindow() ? nullptr : sheet->window();
    *masked = window != nullptr && window->findChild<VelmMask*>(QLatin1String(VelmMask::kObjectName)) != nullptr;
    QTest::keyClicks(sheet->findChild<QLineEdit*>(QLatin1String(VelmInputSheet::kEditName)), code);
    const char* button = confirm ? VelmInputSheet::kOkButtonName : VelmInputSheet::kCancelButtonName;
    QTest::mouseClick(sheet->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
  });
}

TEST(GetOtpTest, ConfirmedCodeOverTheParentsMaskedWindow) {
  QDialog window;
  auto* inner = new QWidget(&window);
  (new QVBoxLayout(&window))->addWidget(inner);
  window.resize(500, 250);
  window.show();
  bool masked = false;
  AnswerOtp(QStringLiteral("123456"), true, &masked);
  QString otp = QStringLiteral("old");
  // The parent is an inner widget, yet the mask lies on its top-level dialog and is removed
  // afterwards.
  EXPECT_EQ(getOtp(inner, otp), 0);
  EXPECT_EQ(otp, QStringLiteral("123456"));
  EXPECT_TRUE(masked);
  EXPECT_EQ(window.findChildren<VelmMask*>().size(), 0);
}

TEST(GetOtpTest, CancelLeavesTheCodeAloneAndNullParentHasNoMask) {
  bool masked = true;
  AnswerOtp(QStringLiteral("999"), false, &masked);
  QString otp = QStringLiteral("old");
  // Cancelling returns -1 and leaves the caller's "old" code as it was, even though text was
  // typed.
  EXPECT_EQ(getOtp(nullptr, otp), -1);
  EXPECT_EQ(otp, QStringLiteral("old"));
  EXPECT_FALSE(masked);

  // Confirming an empty field returns 0 with an empty code: only cancelling counts as failure.
  AnswerOtp(QString(), true, &masked);
  EXPECT_EQ(getOtp(nullptr, otp), 0);
  EXPECT_EQ(otp, QString());
}

TEST(GetOtpTest, PromptIsTheTableText) {
  QString prompt;
  testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [&](QWidget* sheet) {
    prompt = sheet->accessibleName();
    // Escape cancels the sheet, so getOtp returns -1.
    QTest::keyClick(sheet, Qt::Key_Escape);
  });
  QString otp;
  EXPECT_EQ(getOtp(nullptr, otp), -1);
  EXPECT_EQ(prompt, StrTable::LoadStr(StrTable::desc_otp_input));
}

}  // namespace
