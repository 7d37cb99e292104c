/*
 * A delegate paints the disabled entries of a combo box with the application style on a dark grey
 * background, and the select widget fills that combo box with items carrying their value under
 * Qt::UserRole and an enabled flag under Qt::UserRole + 1, which the delegate reads back.
 */
#include "lantern/ui-agent/user-input-dialog/combo_box_select_widget.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/uikit/dpi_info.h"
#include "platform/uikit/styled_widgets.h"

DisableItemDelegate::DisableItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void DisableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.data(ComboBoxSelectWidget::kEnabledRole).toBool()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem disabled = option;
  // initStyleOption below gives this copy the dark grey background; no widget is passed to
  // drawControl, so the application style draws it alone.
  initStyleOption(&disabled, index);
  QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &disabled, painter, nullptr);
}

QSize DisableItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QStyledItemDelegate::sizeHint(option, index);
}

void DisableItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (!index.data(ComboBoxSelectWidget::kEnabledRole).toBool()) option->backgroundBrush.setColor(Qt::darkGray);
}

ComboBoxSelectWidget::ComboBoxSelectWidget(QWidget* parent) : UserInputWidget(parent) {
  auto* layout = new QVBoxLayout;
  m_combobox = new VelmComboBox;
  m_combobox->setItemDelegate(new DisableItemDelegate(m_combobox));
  m_combobox->setFixedHeight(DPIinfo::getInstance().scaled(kComboHeight));
  layout->addWidget(m_combobox);
  setLayout(layout);
}

void ComboBoxSelectWidget::insertItem(int value, bool enabled, const QString& text) {
  // QComboBox keeps item data under Qt::UserRole, so the value lands under kValueRole.
  m_combobox->insertItem(m_combobox->count(), QIcon(), text, value);
  // Per-item flags exist only on a standard item model; with any other model the item keeps its
  // default state and gets no kEnabledRole flag.
  auto* model = qobject_cast<QStandardItemModel*>(m_combobox->model());
  if (model == nullptr) return;
  QStandardItem* item = model->item(model->rowCount() - 1, 0);
  if (!enabled) {
    // A cleared enabled flag keeps the item from being picked; the light grey text shows it.
    item->setEnabled(false);
    item->setForeground(QBrush(Qt::lightGray));
  }
  item->setData(enabled, kEnabledRole);
}

int ComboBoxSelectWidget::getSelection() const { return m_combobox->currentData(kValueRole).toInt(); }
