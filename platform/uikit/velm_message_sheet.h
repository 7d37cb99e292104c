#pragma once

#include <QString>

#include "platform/uikit/velm_sheet.h"

class QLabel;
class QPushButton;

// A sheet with one line of text. A Processing sheet shows a busy bar and ends only by quit():
// Escape and close do nothing to it. A Warning sheet has an OK button; OK gives kConfirmed,
// Escape or close kQuit.
class VelmMessageSheet : public VelmSheet {
  Q_OBJECT

 public:
  enum Type { Processing = 0, Warning = 2 };

  static constexpr const char kObjectName[] = "velm_message_sheet";
  static constexpr const char kOkButtonName[] = "velm_message_sheet_ok";

  VelmMessageSheet(Type type, const QString& text, QWidget* parent);

  Type type() const { return m_type; }
  QString text() const;
  void setText(const QString& text);

 protected:
  bool userMayDismiss() const override { return m_type != Processing; }

 private:
  Type m_type;
  QLabel* m_text_label = nullptr;
  QPushButton* m_ok_button = nullptr;  // Warning sheets only
};
