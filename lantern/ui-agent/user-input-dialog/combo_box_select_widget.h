#pragma once

#include <QString>
#include <QStyledItemDelegate>

#include "lantern/ui-agent/user-input-dialog/user_input_widget.h"

class VelmComboBox;

// Draws the combo box's list: a disabled item (flag under Qt::UserRole + 1 false) on a dark
// grey background, with the application's style.
class DisableItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit DisableItemDelegate(QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// A form offering one choice among items, each with an int value, a text and an enabled flag;
// a disabled item is greyed and cannot be chosen. Its validation never refuses. GUI thread only.
class ComboBoxSelectWidget : public UserInputWidget {
  Q_OBJECT

 public:
  static constexpr int kValueRole = Qt::UserRole;
  static constexpr int kEnabledRole = Qt::UserRole + 1;
  static constexpr int kComboHeight = 30;

  explicit ComboBoxSelectWidget(QWidget* parent);

  // Appends an item; the first one becomes the current one.
  void insertItem(int value, bool enabled, const QString& text);
  // The current item's value; 0 without items.
  int getSelection() const;
  VelmComboBox* comboBox() const { return m_combobox; }

  bool internalValidate() override { return true; }
  void performValidateFail() override {}

 private:
  VelmComboBox* m_combobox = nullptr;
};
