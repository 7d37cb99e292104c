/*
 * Builds one name-and-value row and keeps its height matched to its text. Each text or wrap setter
 * changes a label and then calls fitHeight. fitHeight does nothing until setMetrics has stored a
 * nonzero least height, so until then both labels keep the fixed 30-design-pixel height set in the
 * constructor. After that, fitHeight measures both labels at their stored widths, adds padding
 * above and below, clamps the result between the least and greatest height, and fixes the labels
 * and the row to that value.
 */
#include "lantern/ui-agent/wizard/display_label.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/uikit/dpi_info.h"
#include "platform/uikit/style_manager.h"

namespace {

constexpr int kRowHeight = 30;

// How high the lines of `label` are at `width`. A label's own hints never come out below its
// minimum height, so that is lifted first; the caller fixes the height again.
int linesHeight(QLabel* label, int width) {
  // Polishing first applies the style sheet's font, so the measurement uses the font the label
  // will be drawn with.
  label->ensurePolished();
  label->setMinimumHeight(0);
  label->setMaximumHeight(QWIDGETSIZE_MAX);
  // heightForWidth only gives a wrapped height when word wrap is on; a label that does not wrap is
  // as high as its single line.
  return label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
}

}  // namespace

DisplayLabel::DisplayLabel(QWidget* parent) : QWidget(parent) {
  const DPIinfo& dpi = DPIinfo::getInstance();
  m_layout = new QHBoxLayout;
  m_description = new QLabel;
  m_value = new QLabel;
  m_description->setFixedHeight(dpi.scaled(kRowHeight));
  m_value->setFixedHeight(dpi.scaled(kRowHeight));
  m_description->setStyleSheet(StyleManager::getInstance().getStyleSheet(QStringLiteral("lineedit_label_bold"), false));
  m_value->setStyleSheet(StyleManager::getInstance().getStyleSheet(QStringLiteral("component.lineedit_label"), false));
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->addWidget(m_description, 0);
  // The value gets stretch 1, so it takes all the width the name leaves.
  m_layout->addWidget(m_value, 1);
  setLayout(m_layout);
}

void DisplayLabel::setDescription(const QString& text) {
  m_description->setText(text);
  fitHeight();
}

void DisplayLabel::setValue(const QString& text) {
  m_value->setText(text);
  fitHeight();
}

void DisplayLabel::setValueWraps(bool wraps) {
  m_value->setWordWrap(wraps);
  fitHeight();
}

void DisplayLabel::setMetrics(int name_width, int value_width, int min_height, int max_height, int padding) {
  // Once metrics are set, the name always wraps inside its fixed width, so a long name grows the
  // row instead of widening it.
  m_description->setWordWrap(true);
  m_description->setFixedWidth(name_width);
  m_name_width = name_width;
  m_value_width = value_width;
  m_min_height = min_height;
  m_max_height = max_height;
  m_padding = padding;
  fitHeight();
}

void DisplayLabel::fitHeight() {
  // A least height of zero means setMetrics has not run yet, and the fixed construction height
  // stays.
  if (m_min_height == 0) return;
  const int lines = qMax(linesHeight(m_description, m_name_width), linesHeight(m_value, m_value_width));
  const int height = qBound(m_min_height, lines + 2 * m_padding, qMax(m_min_height, m_max_height));
  m_description->setFixedHeight(height);
  m_value->setFixedHeight(height);
  // The labels and the row all get the same fixed height, so the vertical layout cannot stretch or
  // squeeze any of them.
  setFixedHeight(height);
}

void DisplayLabel::setSpacing(int space) {
  // The spacing is scaled by the DPI factor, the same factor the summary page subtracts when it
  // works out its value width.
  if (m_layout != nullptr) m_layout->setSpacing(static_cast<int>(space * DPIinfo::getInstance().getDPI()));
}
