/*
 * Shows modal message boxes through one helper that sets the icon, the object name tests look for
 * and the localized OK text, and adds a Cancel button for confirmations. The three public
 * functions differ only in icon and in whether Cancel is offered, and exec blocks until the box is
 * closed.
 */
#include "platform/uikit/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/uikit/component_strings.h"

// showConfirmMsg returns exec's button code unchanged, so the header's constant must equal
// QMessageBox::Ok.
static_assert(kMessageConfirmed == QMessageBox::Ok, "the confirmed result is the OK button's code");

namespace {

int ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent,
            bool with_cancel) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.setObjectName(QLatin1String(kMessageBoxName));
  box.button(QMessageBox::Ok)->setText(ComponentStrings::getInstance().ok());
  if (with_cancel) {
    box.addButton(QMessageBox::Cancel)->setText(ComponentStrings::getInstance().cancel());
    // Cancel is both the default and the escape button, so pressing Enter or Escape on a
    // confirmation does not confirm.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
  }
  return box.exec();
}

}  // namespace

void showWarningMsg(const QString& title, const QString& text, QWidget* parent) {
  ShowBox(QMessageBox::Warning, title, text, parent, false);
}

void showInfoMsg(const QString& title, const QString& text, QWidget* parent) {
  ShowBox(QMessageBox::Information, title, text, parent, false);
}

int showConfirmMsg(const QString& title, const QString& text, QWidget* parent) {
  return ShowBox(QMessageBox::Question, title, text, parent, true);
}
