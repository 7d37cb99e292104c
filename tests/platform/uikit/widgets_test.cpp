/*
 * Checks that each styled button keeps its look as a string property and that combo boxes come
 * with a QStandardItemModel. It also checks that the footbar lays pushed widgets out in one
 * horizontal row, with a stretch between the left group and the right group in push order. Finally
 * it checks that the icon button shows only its image and tracks the key it was given.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>

#include "platform/uikit/styled_widgets.h"
#include "platform/uikit/velm_footbar.h"
#include "platform/uikit/velm_icon_button.h"

namespace {

TEST(StyledWidgetsTest, ButtonsCarryTheirLookAndComboBoxesAStandardModel) {
  VelmButton primary(QStringLiteral("OK"), VelmButton::Primary);
  VelmButton secondary(QStringLiteral("Cancel"), VelmButton::Secondary);
  EXPECT_EQ(primary.property(kStyleProperty).toString(), QStringLiteral("primary"));
  EXPECT_EQ(secondary.property(kStyleProperty).toString(), QStringLiteral("secondary"));
  EXPECT_EQ(secondary.buttonType(), 1);
  EXPECT_EQ(primary.text(), QStringLiteral("OK"));
  VelmComboBox combo;
  EXPECT_NE(qobject_cast<QStandardItemModel*>(combo.model()), nullptr);
  VelmRadioButton radio(QStringLiteral("PC"), nullptr);
  VelmCheckBox check(QStringLiteral("Enable"), nullptr);
  EXPECT_EQ(radio.text(), QStringLiteral("PC"));
  EXPECT_EQ(check.text(), QStringLiteral("Enable"));
}

TEST(VelmFootbarTest, LeftGroupStretchRightGroupInPushOrder) {
  VelmFootbar bar(nullptr);
  auto* a = new QLabel(QStringLiteral("a"));
  auto* b = new QLabel(QStringLiteral("b"));
  auto* c = new QLabel(QStringLiteral("c"));
  bar.setMargins(1, 2, 3, 4);
  bar.pushLeftWidget(a);
  bar.pushRightWidget(b);
  bar.pushRightWidget(c);
  bar.init();
  // init runs twice on purpose: the row must still hold exactly four items, so a second call adds
  // nothing again.
  bar.init();
  auto* row = qobject_cast<QHBoxLayout*>(bar.layout());
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->count(), 4);
  EXPECT_EQ(row->itemAt(0)->widget(), a);
  // The stretch separating the left and right groups is the only item in the row that is not a
  // widget.
  EXPECT_NE(row->itemAt(1)->spacerItem(), nullptr);
  EXPECT_EQ(row->itemAt(2)->widget(), b);
  EXPECT_EQ(row->itemAt(3)->widget(), c);
  // Margins set before init end up on the row layout itself.
  EXPECT_EQ(row->contentsMargins(), QMargins(1, 2, 3, 4));
}

TEST(VelmIconButtonTest, ShowsOnlyTheImageOfItsKey) {
  VelmIconButton button(QStringLiteral("grid_arrow_down"));
  EXPECT_EQ(button.imageKey(), QStringLiteral("grid_arrow_down"));
  EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
  button.setAllIcon(QStringLiteral("grid_arrow_on"));
  EXPECT_EQ(button.imageKey(), QStringLiteral("grid_arrow_on"));
}

}  // namespace
