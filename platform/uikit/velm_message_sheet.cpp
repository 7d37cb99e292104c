/*
 * Builds one of two message sheets: a Processing sheet shows a busy bar and no button, so only
 * quit() ends it, while a Warning sheet adds an OK button that ends exec() with kConfirmed. The
 * text sits in a centred, wrapped label and also serves as the sheet's accessible name, which
 * setText keeps in step.
 */
#include "platform/uikit/velm_message_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/uikit/component_strings.h"
#include "platform/uikit/dpi_info.h"

namespace {

constexpr int kSheetWidth = 320;
constexpr int kMargin = 16;
constexpr int kSpacing = 10;
constexpr int kBusyBarHeight = 6;

}  // namespace

VelmMessageSheet::VelmMessageSheet(Type type, const QString& text, QWidget* parent)
    : VelmSheet(parent), m_type(type) {
  setObjectName(QLatin1String(kObjectName));
  const DPIinfo& dpi = DPIinfo::getInstance();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.scaled(kMargin), dpi.scaled(kMargin), dpi.scaled(kMargin), dpi.scaled(kMargin));
  layout->setSpacing(dpi.scaled(kSpacing));
  m_text_label = new QLabel(text, this);
  m_text_label->setWordWrap(true);
  m_text_label->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_text_label);
  if (type == Processing) {
    auto* busy = new QProgressBar(this);
    // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a progress value.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedHeight(dpi.scaled(kBusyBarHeight));
    // The bar shows no text of its own, so it takes the message as its accessible name.
    busy->setAccessibleName(text);
    layout->addWidget(busy);
  } else {
    m_ok_button = new QPushButton(ComponentStrings::getInstance().ok(), this);
    m_ok_button->setObjectName(QLatin1String(kOkButtonName));
    m_ok_button->setDefault(true);
    connect(m_ok_button, &QPushButton::clicked, this, [this] { done(kConfirmed); });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // The stretch before it keeps OK at the right edge.
    row->addWidget(m_ok_button);
    layout->addLayout(row);
  }
  setMinimumWidth(dpi.scaled(kSheetWidth));
  setAccessibleName(text);
}

QString VelmMessageSheet::text() const { return m_text_label->text(); }

void VelmMessageSheet::setText(const QString& text) {
  m_text_label->setText(text);
  // Keeps the accessible name equal to the shown text, as the constructor set it.
  setAccessibleName(text);
}
