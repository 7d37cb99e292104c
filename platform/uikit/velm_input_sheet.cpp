/*
 * Builds a one-line prompt on the VelmSheet base: a wrapped label, a line edit and an OK / Cancel
 * row, with every size given in design pixels and scaled by DPIinfo. Both buttons and Return end
 * exec() through done(); the field outlives exec(), so getContent() can read it afterwards.
 */
#include "platform/uikit/velm_input_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/uikit/component_strings.h"
#include "platform/uikit/dpi_info.h"

namespace {

constexpr int kSheetWidth = 340;
constexpr int kMargin = 16;
constexpr int kSpacing = 10;
constexpr int kFieldHeight = 30;

}  // namespace

VelmInputSheet::VelmInputSheet(const QString& prompt, QWidget* parent) : VelmSheet(parent) {
  setObjectName(QLatin1String(kObjectName));
  const DPIinfo& dpi = DPIinfo::getInstance();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.scaled(kMargin), dpi.scaled(kMargin), dpi.scaled(kMargin), dpi.scaled(kMargin));
  layout->setSpacing(dpi.scaled(kSpacing));

  auto* label = new QLabel(prompt, this);
  label->setWordWrap(true);
  layout->addWidget(label);
  m_edit = new QLineEdit(this);
  m_edit->setObjectName(QLatin1String(kEditName));
  m_edit->setFixedHeight(dpi.scaled(kFieldHeight));
  m_edit->setAccessibleName(prompt);
  // The buddy sends the label's mnemonic, if the prompt has one, to the field.
  label->setBuddy(m_edit);
  layout->addWidget(m_edit);

  auto* ok = new QPushButton(ComponentStrings::getInstance().ok(), this);
  ok->setObjectName(QLatin1String(kOkButtonName));
  auto* cancel = new QPushButton(ComponentStrings::getInstance().cancel(), this);
  cancel->setObjectName(QLatin1String(kCancelButtonName));
  // The leading stretch pushes both buttons to the right edge.
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  setMinimumWidth(dpi.scaled(kSheetWidth));
  setAccessibleName(prompt);

  connect(ok, &QPushButton::clicked, this, [this] { done(kConfirmed); });
  // Return in the field confirms just as OK does, so text can be accepted without leaving the
  // keyboard.
  connect(m_edit, &QLineEdit::returnPressed, this, [this] { done(kConfirmed); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(kQuit); });
}

// Reads the field untrimmed, as it stands when called.
QString VelmInputSheet::getContent() const { return m_edit->text(); }
