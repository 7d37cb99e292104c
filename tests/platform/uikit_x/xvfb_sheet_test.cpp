// On a real X server (Xvfb): the screen's density and real pointer input under a sheet.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/uikit/dpi_info.h"
#include "platform/uikit/velm_mask.h"
#include "platform/uikit/velm_message_sheet.h"
#include "tests/support/qt_sheet_driver.h"
#include "tests/support/scoped_env.h"

namespace {

TEST(XvfbSheetTest, XvfbDensityGivesFactorOne) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  // With the scale variable unset, only the density of the Xvfb screen decides the factor, which
  // must be exactly 1.0.
  testsupport::ScopedEnv none(DPIinfo::kScaleVariable, std::nullopt);
  EXPECT_DOUBLE_EQ(DPIinfo::getInstance().getDPI(), 1.0);
}

TEST(XvfbSheetTest, ClicksOnTheWindowBeneathAMaskedSheetAreSwallowed) {
  QDialog window;
  auto* layout = new QVBoxLayout(&window);
  auto* button = new QPushButton(QStringLiteral("beneath"), &window);
  layout->addWidget(button);
  window.resize(400, 200);
  window.show();
  // Input reaches only an exposed window, so the clicks below wait until the window is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy clicked(button, &QPushButton::clicked);
  auto* sheet = new VelmMessageSheet(VelmMessageSheet::Processing, QStringLiteral("busy"), &window);
  VelmMask::createMask(sheet, &window, QColor(0, 0, 0, 20));
  // The click and the Escape key are sent once the sheet is shown, while exec runs its event loop.
  // The 50 ms timer then quits the sheet so exec returns.
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget*) {
    // Two pixels inside the button's corner, in window coordinates, because the events go to the
    // window handle.
    const QPoint corner = button->mapTo(&window, QPoint(2, 2));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, corner);
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QTimer::singleShot(50, sheet, [sheet] { sheet->quit(); });
  });
  sheet->exec();
  // The masked sheet swallowed the click, so the button beneath never fired, and the Escape left
  // the window open.
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
