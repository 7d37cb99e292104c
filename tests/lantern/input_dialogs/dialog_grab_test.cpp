// A picture of the administrator dialog while its request runs: the "Processing..." sheet over
// the translucent mask. It is kept in the build folder to be looked at.
#include <gtest/gtest.h>

#include <string>

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "lantern/ui-agent/user-input-dialog/input_account_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "platform/uikit/styled_widgets.h"
#include "platform/uikit/velm_mask.h"
#include "platform/uikit/velm_message_sheet.h"
#include "tests/support/build_paths.h"
#include "tests/support/qt_sheet_driver.h"

namespace {

const std::string kPicture = std::string(testsupport::kBinaryDir) + "/lantern_input_dialog_processing.png";

TEST(DialogGrabTest, DialogUnderItsSheetAndMask) {
  auto* form = new InputAccountWidget(nullptr);
  UserInputDialog dialog(form, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QImage before = dialog.grab().toImage();
  QImage during;
  QObject::connect(&dialog, &UserInputDialog::sigOkClicked, &dialog, [&] {
    testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget*) {
      during = dialog.grab().toImage();
      dialog.quit();
    });
  });
  QTest::keyClicks(form->findChild<QLineEdit*>(QLatin1String(InputAccountWidget::kAccountName)), QStringLiteral("admin"));
  QTest::keyClicks(form->findChild<QLineEdit*>(QLatin1String(InputAccountWidget::kPasswordName)), QStringLiteral("pw"));
  QTest::mouseClick(dialog.findChild<VelmButton*>(QLatin1String(UserInputDialog::kOkButtonName)), Qt::LeftButton);
  ASSERT_FALSE(during.isNull());
  ASSERT_TRUE(during.save(QString::fromStdString(kPicture)));
  // A corner far from the sheet: white before, white under black of alpha 20 after.
  const QColor plain = before.pixelColor(2, 2);
  const QColor masked = during.pixelColor(2, 2);
  EXPECT_EQ(plain, QColor(Qt::white));
  EXPECT_NEAR(masked.red(), 255 * (255 - 20) / 255, 2);
  EXPECT_EQ(masked.red(), masked.green());
  // The sheet in the middle is not masked: it is drawn over the mask.
  const QPoint centre(during.width() / 2, during.height() / 2);
  EXPECT_NE(during.pixelColor(centre), masked);
}

}  // namespace
