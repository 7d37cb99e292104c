/*
 * Tests for ComboBoxSelectWidget, each of whose insertItem(value, enabled, text) calls adds a row
 * to the combo box's item model, keeping the value and the enabled flag under the widget's own
 * roles. The tests check that getSelection gives the current row's value rather than its row, and
 * that disabled rows are grey, not enabled and stepped over by the keyboard. They check that the
 * installed DisableItemDelegate darkens only disabled rows without changing their size, that OK in
 * a dialog goes through even with only a disabled item, and that the fixed height follows
 * HARBRIX_UI_SCALE.
 */
#include "lantern/ui-agent/user-input-dialog/combo_box_select_widget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "platform/uikit/styled_widgets.h"
#include "tests/support/scoped_env.h"

namespace {

// Opens the delegate's style option step to the test.
class OpenDelegate : public DisableItemDelegate {
 public:
  using DisableItemDelegate::DisableItemDelegate;
  using DisableItemDelegate::initStyleOption;
};

// Takes the model to be a QStandardItemModel; rows are numbered in the order insertItem was
// called.
QStandardItem* ItemAt(ComboBoxSelectWidget& widget, int row) {
  return qobject_cast<QStandardItemModel*>(widget.comboBox()->model())->item(row, 0);
}

TEST(ComboBoxSelectWidgetTest, SelectionIsTheCurrentItemsValue) {
  ComboBoxSelectWidget widget(nullptr);
  // With no rows the selection is 0. After the first insert that row becomes current, so the
  // selection is its value 2, not its row 0.
  EXPECT_EQ(widget.getSelection(), 0);
  widget.insertItem(2, true, QStringLiteral("A"));
  widget.insertItem(3, true, QStringLiteral("B"));
  EXPECT_EQ(widget.getSelection(), 2);
  // Row 1 holds the value 3.
  widget.comboBox()->setCurrentIndex(1);
  EXPECT_EQ(widget.getSelection(), 3);
  EXPECT_TRUE(widget.validate());
}

TEST(ComboBoxSelectWidgetTest, DisabledItemIsGreyAndSkipped) {
  ComboBoxSelectWidget widget(nullptr);
  widget.insertItem(1, true, QStringLiteral("PC"));
  widget.insertItem(2, false, QStringLiteral("Physical server"));
  widget.insertItem(3, true, QStringLiteral("Other"));
  QStandardItem* enabled = ItemAt(widget, 0);
  QStandardItem* disabled = ItemAt(widget, 1);
  EXPECT_TRUE(enabled->isEnabled());
  EXPECT_TRUE(enabled->data(ComboBoxSelectWidget::kEnabledRole).toBool());
  // Enabled rows get no foreground of their own, so they draw in the palette's colour.
  EXPECT_FALSE(enabled->data(Qt::ForegroundRole).isValid());
  EXPECT_FALSE(disabled->isEnabled());
  EXPECT_FALSE(disabled->data(ComboBoxSelectWidget::kEnabledRole).toBool());
  EXPECT_EQ(disabled->foreground().color(), QColor(Qt::lightGray));
  EXPECT_EQ(disabled->data(ComboBoxSelectWidget::kValueRole).toInt(), 2);
  // The keyboard steps over the disabled item.
  widget.show();
  // From row 0, Down passes the disabled row 1 and lands on row 2, whose value is 3.
  QTest::keyClick(widget.comboBox(), Qt::Key_Down);
  EXPECT_EQ(widget.getSelection(), 3);
}

TEST(ComboBoxSelectWidgetTest, DelegateDarkensOnlyDisabledItems) {
  ComboBoxSelectWidget widget(nullptr);
  widget.insertItem(1, true, QStringLiteral("PC"));
  widget.insertItem(2, false, QStringLiteral("Physical server"));
  // The widget installs its delegate with the combo box as parent, so the combo box owns it.
  auto* installed = qobject_cast<DisableItemDelegate*>(widget.comboBox()->itemDelegate());
  ASSERT_NE(installed, nullptr);
  EXPECT_EQ(installed->parent(), widget.comboBox());
  // A second, parentless delegate is used only to reach the protected initStyleOption through
  // OpenDelegate.
  OpenDelegate delegate(nullptr);
  QStyleOptionViewItem enabled_option;
  delegate.initStyleOption(&enabled_option, widget.comboBox()->model()->index(0, 0));
  QStyleOptionViewItem disabled_option;
  delegate.initStyleOption(&disabled_option, widget.comboBox()->model()->index(1, 0));
  EXPECT_NE(enabled_option.backgroundBrush.color(), QColor(Qt::darkGray));
  EXPECT_EQ(disabled_option.backgroundBrush.color(), QColor(Qt::darkGray));
  // Darkening changes only the background: the size hint matches a plain QStyledItemDelegate's.
  EXPECT_EQ(delegate.sizeHint(disabled_option, widget.comboBox()->model()->index(1, 0)),
            QStyledItemDelegate().sizeHint(disabled_option, widget.comboBox()->model()->index(1, 0)));
}

TEST(ComboBoxSelectWidgetTest, OkInADialogIsNeverRefused) {
  // Created with new because the dialog takes over the form.
  auto* widget = new ComboBoxSelectWidget(nullptr);
  widget->insertItem(2, false, QStringLiteral("only a disabled item"));
  UserInputDialog dialog(widget, nullptr);
  dialog.show();
  QSignalSpy ok_clicked(&dialog, &UserInputDialog::sigOkClicked);
  // Ends the dialog inside the OK handler so the click, and whatever OK starts, returns to the
  // test.
  QObject::connect(&dialog, &UserInputDialog::sigOkClicked, &dialog, [&] { dialog.quit(); });
  QTest::mouseClick(dialog.findChild<VelmButton*>(QLatin1String(UserInputDialog::kOkButtonName)), Qt::LeftButton);
  EXPECT_EQ(ok_clicked.count(), 1);
}

TEST(ComboBoxSelectWidgetTest, HeightScalesWithTheDpiFactor) {
  // Expected heights are the 30-pixel design height times the scale: 1.5 gives 45 and 2 gives 60.
  for (const auto& [scale, height] : {std::pair<const char*, int>{"1.5", 45}, {"2", 60}}) {
    // The widget is built inside this scope so it reads the scale set for this case.
    testsupport::ScopedEnv env("HARBRIX_UI_SCALE", std::string(scale));
    ComboBoxSelectWidget widget(nullptr);
    EXPECT_EQ(widget.comboBox()->minimumHeight(), height) << scale;
    EXPECT_EQ(widget.comboBox()->maximumHeight(), height) << scale;
  }
}

}  // namespace
