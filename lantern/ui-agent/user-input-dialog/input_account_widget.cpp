/*
 * A form with a labelled user-name field and a masked password field, each in a row with its
 * caption on the left and the field pushed right. Emptiness is marked on a field through a dynamic
 * property and a re-polish, triggered by editingFinished, by losing focus, and by
 * performValidateFail when validation refuses. Subclasses reach the two fields and the QVBoxLayout
 * installed here to add rows of their own.
 */
#include "lantern/ui-agent/user-input-dialog/input_account_widget.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QVBoxLayout>

#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/style_manager.h"

namespace {

// The stretch pushes the field to the right edge, so fields of equal fixed width line up whatever
// the caption's length.
QHBoxLayout* Row(QLabel* label, QLineEdit* edit) {
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addStretch();
  row->addWidget(edit);
  return row;
}

}  // namespace

InputAccountWidget::InputAccountWidget(QWidget* parent) : UserInputWidget(parent) {
  auto* account_label = new QLabel(StrTable::LoadStr(StrTable::desc_username), this);
  auto* password_label = new QLabel(StrTable::LoadStr(StrTable::desc_password), this);

  const QString sheet = StyleManager::getInstance().getStyleSheet(QLatin1String(kLineEditSheet), false);
  m_account_edit = new QLineEdit(this);
  m_account_edit->setObjectName(QLatin1String(kAccountName));
  m_account_edit->setStyleSheet(sheet);
  m_account_edit->setAccessibleName(account_label->text());
  // As buddy, the field receives focus through the caption's mnemonic.
  account_label->setBuddy(m_account_edit);
  m_password_edit = new QLineEdit(this);
  m_password_edit->setObjectName(QLatin1String(kPasswordName));
  m_password_edit->setStyleSheet(sheet);
  m_password_edit->setEchoMode(QLineEdit::Password);
  m_password_edit->setAccessibleName(password_label->text());
  password_label->setBuddy(m_password_edit);

  // Passing this installs the layout on the widget, which is how subclasses find it through
  // layout().
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(Row(account_label, m_account_edit));
  layout->addLayout(Row(password_label, m_password_edit));

  QPalette background = palette();
  background.setBrush(backgroundRole(), QBrush(QColor(QStringLiteral("white"))));
  setPalette(background);

  const DPIinfo& dpi = DPIinfo::getInstance();
  m_account_edit->setFixedSize(dpi.scaled(kFieldWidth), dpi.scaled(kFieldHeight));
  m_password_edit->setFixedSize(dpi.scaled(kFieldWidth), dpi.scaled(kFieldHeight));
  setTabOrder(m_account_edit, m_password_edit);

  connect(m_account_edit, &QLineEdit::editingFinished, this, &InputAccountWidget::slotCheckInputEmpty);
  connect(m_password_edit, &QLineEdit::editingFinished, this, &InputAccountWidget::slotCheckInputEmpty);
  // editingFinished only follows an edit; a field left untouched is checked on leaving it.
  m_account_edit->installEventFilter(this);
  m_password_edit->installEventFilter(this);
}

bool InputAccountWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && (watched == m_account_edit || watched == m_password_edit)) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Focus lost because the window was deactivated or a popup opened does not count as leaving
    // the field, so switching away from the dialog or opening a menu marks nothing.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      setLineEditError(static_cast<QLineEdit*>(watched));
    }
  }
  // The event always goes on to the base filter, so the field still receives its focus-out.
  return UserInputWidget::eventFilter(watched, event);
}

QString InputAccountWidget::getAccount() const { return m_account_edit->text(); }

QString InputAccountWidget::getPassword() const { return m_password_edit->text(); }

bool InputAccountWidget::internalValidate() {
  return !m_account_edit->text().isEmpty() && !m_password_edit->text().isEmpty();
}

void InputAccountWidget::performValidateFail() {
  setLineEditError(m_account_edit);
  setLineEditError(m_password_edit);
}

void InputAccountWidget::setLineEditError(QLineEdit* edit) {
  // For example "ann" sets error to false and an empty field sets it to true; a style sheet does
  // not re-apply on a property change, hence the unpolish and polish.
  edit->setProperty(kErrorProperty, edit->text().isEmpty());
  style()->unpolish(edit);
  style()->polish(edit);
  edit->update();
}

void InputAccountWidget::slotCheckInputEmpty() {
  // sender() names the emitting field only during a signal; a direct call has no sender and does
  // nothing.
  if (auto* edit = qobject_cast<QLineEdit*>(sender())) setLineEditError(edit);
}
