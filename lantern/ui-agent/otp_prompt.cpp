/*
 * Shows a modal input sheet for the two-step code and returns what was typed unless the user
 * dismissed the sheet.
 */
#include "lantern/ui-agent/otp_prompt.h"

#include <QColor>
#include <QWidget>

#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/velm_input_sheet.h"
#include "platform/uikit/velm_mask.h"

namespace {

const QColor kMaskColour(0, 0, 0, 20);

}  // namespace

int getOtp(QWidget* parent, QString& otp) {
  VelmInputSheet sheet(StrTable::LoadStr(StrTable::desc_otp_input), parent);
  if (parent != nullptr) VelmMask::createMask(&sheet, parent->window(), kMaskColour);
  // Any result other than kConfirmed counts as cancelled, and otp keeps its old value.
  if (sheet.exec() != VelmSheet::kConfirmed) return -1;
  otp = sheet.getContent();
  return 0;
}
