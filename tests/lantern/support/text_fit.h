#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace lanterntest {

// The texts of `window` that do not fit the space their widget has, one line each ("QLabel
// 'text' needs 180x20, has 150x20"): every visible label, button, check box, radio button, field
// placeholder, combo box, table header row and text box of the window, the window included (a
// text box that would scroll hides part of its text).
// Labels in `may_elide` are passed over (the texts they show are already cut to fit, on purpose).
// The window must have been shown, so that its layouts have placed everything.
QStringList textsThatDoNotFit(QWidget* window, const QList<const QWidget*>& may_elide = {});

// The pairs of consecutive `rows` whose texts come closer than `min_gap` pixels, one line each:
// from the lowest line of text that a visible label of one row shows to the highest of the next
// row. Rows whose texts run into each other read as one.
QStringList rowsThatTouch(const QList<const QWidget*>& rows, int min_gap);

// The visible entry fields of `window` that no visible label names (a label whose buddy is the
// field): once text is typed a placeholder is gone, and nothing would say what the field holds.
QStringList fieldsWithoutLabel(QWidget* window);

// Words that no line may end inside, though a language's line breaker parts them: the Thai
// dictionary of the breaker (libthai) parts "administrator" (person-who-looks-after-system)
// after its first syllable, which leaves a reader a dangling "person who".
QStringList wordsKeptWhole(const QString& language);

// The lines of `window`'s visible word-wrapped plain-text labels and text boxes that end inside
// one of `words`, one entry each, the text with " / " where its line ends.
QStringList linesEndingInsideWords(QWidget* window, const QStringList& words);

}  // namespace lanterntest
