/*
 * Builds the frame around a caller's form: the description label, a gap, the form, a stretch, then
 * the OK and Cancel row. OK and Return both reach slotOk, which does nothing while a request is
 * still running or the form rejects its input. Otherwise it masks the dialog, emits sigOkClicked
 * and runs the processing sheet, which the caller ends with quitMask() or quit(). fitSize() runs
 * in the constructor, in setDesignSize() and on every show, so a design size set before showing is
 * always applied.
 */
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/user_input_widget.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/styled_widgets.h"
#include "platform/uikit/velm_mask.h"
#include "platform/uikit/velm_message_sheet.h"
#include "platform/uikit/window_size.h"

namespace {

// Black at alpha 20 of 255, so the dialog under the sheet is only lightly dimmed.
const QColor kMaskColour(0, 0, 0, 20);
// OK and Cancel take the same factor, so any extra width is split equally between them.
constexpr int kButtonStretch = 2;

}  // namespace

UserInputDialog::UserInputDialog(UserInputWidget* input_widget, QWidget* parent)
    : QDialog(parent), m_input_widget(input_widget) {
  const DPIinfo& dpi = DPIinfo::getInstance();
  auto* main_layout = new QVBoxLayout;
  auto* button_row = new QHBoxLayout;

  // Default text; callers replace it through setDescription().
  m_desc_label = new QLabel(StrTable::LoadStr(StrTable::desc_input_admin));
  m_desc_label->setObjectName(QLatin1String(kDescriptionName));
  m_desc_label->setWordWrap(true);
  // One line in the design; a language that needs two gets them.
  m_desc_label->setMinimumHeight(dpi.scaled(kDescriptionHeight));

  m_ok_btn = new VelmButton(StrTable::LoadStr(StrTable::btn_ok), VelmButton::Primary);
  m_ok_btn->setObjectName(QLatin1String(kOkButtonName));
  m_cancel_btn = new VelmButton(StrTable::LoadStr(StrTable::btn_cancel), VelmButton::Secondary);
  m_cancel_btn->setObjectName(QLatin1String(kCancelButtonName));

  button_row->addStretch();
  button_row->addWidget(m_ok_btn, kButtonStretch);
  button_row->addWidget(m_cancel_btn, kButtonStretch);
  button_row->setContentsMargins(0, 0, 0, 0);

  main_layout->addWidget(m_desc_label);
  main_layout->addSpacing(dpi.scaled(kFormSpacing));
  main_layout->addWidget(m_input_widget);
  // The stretch takes the extra height of a dialog taller than its contents, which keeps the
  // button row at the bottom.
  main_layout->addStretch();
  main_layout->addLayout(button_row);
  setLayout(main_layout);

  connect(m_ok_btn, &VelmButton::clicked, this, &UserInputDialog::slotOk);
  connect(m_cancel_btn, &VelmButton::clicked, this, &UserInputDialog::slotCancel);
  // Return and Escape inside the form act exactly like the OK and Cancel buttons.
  connect(m_input_widget, &UserInputWidget::sigEnterPressed, this, &UserInputDialog::slotOk);
  connect(m_input_widget, &UserInputWidget::sigEscPressed, this, &UserInputDialog::slotCancel);

  QPalette background = palette();
  background.setBrush(backgroundRole(), QBrush(QColor(QStringLiteral("white"))));
  setPalette(background);
  // Until setDesignSize() is called, this uses the kWidth by kHeight defaults.
  fitSize();

  // A child of the dialog, hidden until layMask() and exec() bring it up.
  m_msg_sheet = new VelmMessageSheet(VelmMessageSheet::Processing, StrTable::LoadStr(StrTable::desc_processing), this);
  m_msg_sheet->hide();
  // Tab goes from the form to OK, then Cancel.
  setTabOrder(m_input_widget, m_ok_btn);
  setTabOrder(m_ok_btn, m_cancel_btn);
}

void UserInputDialog::setDesignSize(int width, int height) {
  m_design_width = width;
  m_design_height = height;
  fitSize();
}

void UserInputDialog::fitSize() { uikit::fixSizeWithRoom(this, m_design_width, m_design_height); }

void UserInputDialog::showEvent(QShowEvent* event) {
  // The description and the form may have changed since the size was fixed.
  fitSize();
  QDialog::showEvent(event);
}

void UserInputDialog::setDescription(const QString& description) {
  m_desc_label->setText(description);
  if (description.isEmpty()) m_desc_label->hide();
}

void UserInputDialog::layMask() { VelmMask::createMask(m_msg_sheet, this, kMaskColour); }

void UserInputDialog::slotOk() {
  // While a request runs, OK (or Return) must not send another one; once its answer has ended
  // the sheet, OK may send the next.
  if ((m_msg_sheet->isRunning() && !m_msg_sheet->isEnding()) || !m_input_widget->validate()) return;
  // The mask goes up before the signal, so the caller's handler runs with the form already
  // covered.
  layMask();
  emit sigOkClicked();
  m_msg_sheet->exec();
}

void UserInputDialog::slotCancel() {
  // The dialog is already rejected when sigCancelClicked's receivers run.
  reject();
  emit sigCancelClicked();
}

void UserInputDialog::quitMask() { m_msg_sheet->quit(); }

void UserInputDialog::createMask() {
  layMask();
  m_msg_sheet->exec();
}

void UserInputDialog::quit() {
  m_msg_sheet->quit();
  // Closing also ends a running exec() of the dialog.
  close();
}
