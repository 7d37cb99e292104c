#include "tests/lantern/support/text_fit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>
#include <climits>
#include <cmath>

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

// A text box shows all of its text in its view, without scrolling either way.
void checkTextBox(const QTextEdit* box, QStringList* out) {
  if (box->toPlainText().isEmpty()) return;
  const QSizeF document = box->document()->size();
  const QSize needs(static_cast<int>(std::ceil(document.width())), static_cast<int>(std::ceil(document.height())));
  const QSize has = box->viewport()->size();
  const bool scrolls = box->verticalScrollBar()->maximum() > 0 || box->horizontalScrollBar()->maximum() > 0;
  if (scrolls || !fits(needs, has)) out->append(describe(box, box->toPlainText(), needs, has));
}

// How high the lines of `label`'s text are at its width, whatever height the label was given
// (a label's own size hints never go below its minimum size).
int linesHeight(const QLabel* label) {
  const int width = label->contentsRect().width();
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  if (rich) {
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    if (label->wordWrap()) document.setTextWidth(width);
    return static_cast<int>(std::ceil(document.size().height()));
  }
  const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
  return QFontMetrics(label->font()).boundingRect(QRect(0, 0, width, INT_MAX), flags, label->text()).height();
}

// Where the lines of `label` lie, from top to bottom in the coordinates of `frame`: a label
// places its lines by its vertical alignment, in the middle unless told otherwise.
QPair<int, int> textSpan(const QLabel* label, const QWidget* frame) {
  const QRect area = label->contentsRect();
  const int lines = linesHeight(label);
  int top = area.top() + (area.height() - lines) / 2;
  if (label->alignment() & Qt::AlignTop) top = area.top();
  if (label->alignment() & Qt::AlignBottom) top = area.bottom() + 1 - lines;
  const int y = label->mapTo(frame, QPoint(0, top)).y();
  return {y, y + lines};
}

// The span of all the text that `row` shows, and the first of its texts to name it by; an empty
// name when it shows none.
QPair<int, int> rowSpan(const QWidget* row, const QWidget* frame, QString* name) {
  QPair<int, int> span(INT_MAX, INT_MIN);
  for (const QLabel* label : row->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    if (name->isEmpty()) *name = label->text();
    const QPair<int, int> lines = textSpan(label, frame);
    span = {qMin(span.first, lines.first), qMax(span.second, lines.second)};
  }
  return span;
}

// Where the lines of `layout` end, as indexes into its text, offset by `offset`.
void addLineEnds(const QTextLayout& layout, int offset, QList<int>* ends) {
  for (int i = 0; i < layout.lineCount(); ++i) {
    ends->append(offset + layout.lineAt(i).textStart() + layout.lineAt(i).textLength());
  }
}

// Where a word-wrapped label's lines of plain text end: the text laid out in its font at the
// width of its contents, as the label draws it.
QList<int> labelLineEnds(const QLabel* label) {
  QTextLayout layout(label->text(), label->font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label->contentsRect().width());
  }
  layout.endLayout();
  QList<int> ends;
  addLineEnds(layout, 0, &ends);
  return ends;
}

QList<int> textBoxLineEnds(const QTextEdit* box) {
  QList<int> ends;
  for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
    if (block.layout() != nullptr) addLineEnds(*block.layout(), block.position(), &ends);
  }
  return ends;
}

void checkWholeWords(const QString& text, const QList<int>& ends, const QStringList& words, QStringList* out) {
  for (const QString& word : words) {
    for (int at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
      for (int end : ends) {
        if (end > at && end < at + word.size()) out->append(text.left(end) + QStringLiteral(" / ") + text.mid(end));
      }
    }
  }
}

}  // namespace

QStringList wordsKeptWhole(const QString& language) {
  if (language != QLatin1String("tha")) return {};
  return {QString::fromUtf8("\xe0\xb8\x9c\xe0\xb8\xb9\xe0\xb9\x89\xe0\xb8\x94\xe0\xb8\xb9\xe0\xb9\x81"
                            "\xe0\xb8\xa5\xe0\xb8\xa3\xe0\xb8\xb0\xe0\xb8\x9a\xe0\xb8\x9a")};
}

QStringList linesEndingInsideWords(QWidget* window, const QStringList& words) {
  QStringList out;
  if (words.isEmpty()) return out;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      const bool rich = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
      if (label->wordWrap() && !rich) checkWholeWords(label->text(), labelLineEnds(label), words, &out);
    } else if (auto* box = qobject_cast<QTextEdit*>(widget)) {
      checkWholeWords(box->document()->toPlainText(), textBoxLineEnds(box), words, &out);
    }
  }
  return out;
}

QStringList rowsThatTouch(const QList<const QWidget*>& rows, int min_gap) {
  QStringList out;
  const QWidget* frame = rows.isEmpty() ? nullptr : rows.first()->window();
  QString previous_name;
  QPair<int, int> previous;
  for (const QWidget* row : rows) {
    QString name;
    const QPair<int, int> span = rowSpan(row, frame, &name);
    if (name.isEmpty()) continue;
    if (!previous_name.isEmpty() && span.first - previous.second < min_gap) {
      out.append(QStringLiteral("'%1' and '%2' are %3 px apart, need %4")
                     .arg(previous_name, name)
                     .arg(span.first - previous.second)
                     .arg(min_gap));
    }
    previous_name = name;
    previous = span;
  }
  return out;
}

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
    } else if (auto* box = qobject_cast<QTextEdit*>(widget)) {
      checkTextBox(box, &out);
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
