#include "tests/lantern/support/text_fit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QWidget>

namespace lanterntest {

namespace {

QString describe(const QWidget* widget, const QString& text, const QSize& needs, const QSize& has) {
  return QStringLiteral("%1 %2 '%3' needs %4x%5, has %6x%7")
      .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text)
      .arg(needs.width())
      .arg(needs.height())
      .arg(has.width())
      .arg(has.height());
}

bool fits(const QSize& needs, const QSize& has) { return needs.width() <= has.width() && needs.height() <= has.height(); }

// A label's text at its width: wrapped labels need their lines' height, others their whole line.
QSize labelNeeds(const QLabel* label) {
  if (label->wordWrap()) {
    const int height = label->heightForWidth(label->width());
    return QSize(label->minimumSizeHint().width(), height > 0 ? height : label->sizeHint().height());
  }
  return label->sizeHint();
}

void checkLabel(const QLabel* label, QStringList* out) {
  if (label->text().isEmpty()) return;
  const QSize needs = labelNeeds(label);
  if (!fits(needs, label->size())) out->append(describe(label, label->text(), needs, label->size()));
}

void checkButton(const QAbstractButton* button, QStringList* out) {
  if (button->text().isEmpty()) return;
  const QSize needs = button->sizeHint();
  if (!fits(needs, button->size())) out->append(describe(button, button->text(), needs, button->size()));
}

// A placeholder names an empty field: all of it must show inside the field's text area.
void checkPlaceholder(const QLineEdit* edit, QStringList* out) {
  if (edit->placeholderText().isEmpty() || !edit->text().isEmpty()) return;
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  const QFontMetrics metrics(edit->font());
  // QLineEdit keeps two pixels on each side of its text.
  const QSize needs(metrics.horizontalAdvance(edit->placeholderText()) + 4 + margins.left() + margins.right(),
                    metrics.height());
  if (!fits(needs, area.size())) out->append(describe(edit, edit->placeholderText(), needs, area.size()));
}

// Every entry of a combo box fits it (its size hint is that of the longest entry).
void checkCombo(const QComboBox* combo, QStringList* out) {
  const QSize needs = combo->sizeHint();
  if (!fits(needs, combo->size())) out->append(describe(combo, combo->currentText(), needs, combo->size()));
}

// Tables whose rows are texts shown whole: the one-row title of the activity list.
void checkTableRow(const QTableWidget* table, QStringList* out) {
  if (table->rowCount() != 1) return;
  const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
  for (int column = 0; column < table->columnCount(); ++column) {
    const QTableWidgetItem* item = table->item(0, column);
    if (item == nullptr || item->text().isEmpty()) continue;
    const QRect cell = table->visualItemRect(item);
    const QFontMetrics metrics(item->font().resolve(table->font()));
    const QSize needs(metrics.horizontalAdvance(item->text()) + 2 * margin, metrics.height());
    if (!fits(needs, cell.size())) out->append(describe(table, item->text(), needs, cell.size()));
  }
}

}  // namespace

QStringList textsThatDoNotFit(QWidget* window, const QList<const QWidget*>& may_elide) {
  QStringList out;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    if (!widget->isVisible() || may_elide.contains(widget)) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      checkLabel(label, &out);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      checkButton(button, &out);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      checkPlaceholder(edit, &out);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      checkCombo(combo, &out);
    } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      checkTableRow(table, &out);
    }
  }
  return out;
}

QStringList fieldsWithoutLabel(QWidget* window) {
  QSet<const QWidget*> named;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->isVisible() && label->buddy() != nullptr && !label->text().isEmpty()) named.insert(label->buddy());
  }
  QStringList out;
  for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    // A combo box's own line edit is named by the combo box.
    if (!edit->isVisible() || qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) continue;
    if (!named.contains(edit)) out << edit->objectName() + QStringLiteral(" (") + edit->accessibleName() + QLatin1Char(')');
  }
  return out;
}

}  // namespace lanterntest
