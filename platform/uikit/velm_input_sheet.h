#pragma once

#include <QString>

#include "platform/uikit/velm_sheet.h"

class QLineEdit;

// A sheet that asks for one line of text: a prompt, a field and OK / Cancel. exec() gives
// kConfirmed for OK or Return, kQuit for Cancel, Escape or close; getContent() reads the field
// afterwards, exactly as typed.
class VelmInputSheet : public VelmSheet {
  Q_OBJECT

 public:
  static constexpr const char kObjectName[] = "velm_input_sheet";
  static constexpr const char kEditName[] = "velm_input_sheet_edit";
  static constexpr const char kOkButtonName[] = "velm_input_sheet_ok";
  static constexpr const char kCancelButtonName[] = "velm_input_sheet_cancel";

  VelmInputSheet(const QString& prompt, QWidget* parent);

  QString getContent() const;

 protected:
  bool userMayDismiss() const override { return true; }

 private:
  QLineEdit* m_edit = nullptr;
};
