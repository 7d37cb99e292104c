/*
 * Gives every form two shared behaviours. validate() runs the subclass's check and, only on
 * failure, lets it mark the bad fields. keyPressEvent turns Return, Enter and Escape into signals
 * and swallows every other key.
 */
#include "lantern/ui-agent/user-input-dialog/user_input_widget.h"

#include <QKeyEvent>

UserInputWidget::UserInputWidget(QWidget* parent) : QWidget(parent) {}

bool UserInputWidget::validate() {
  if (internalValidate()) return true;
  performValidateFail();
  return false;
}

void UserInputWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit sigEnterPressed();
      break;
    case Qt::Key_Escape:
      emit sigEscPressed();
      break;
    default:
      break;
  }
}
