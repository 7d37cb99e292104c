#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include "lantern/ui-agent/literal_tool_tip.h"

// A text template with its markers filled in one pass. Markers are "{name}" (value by name) and
// "%N" (value N, from 1). A marker without a value stays as written; a value is inserted as it
// is and never scanned again, so a "%2" or "{x}" inside a value stays literal.
class FilledText {
 public:
  // Where one inserted value stands in plain().
  struct Span {
    int start = 0;
    int length = 0;
    bool highlight = true;
  };

  // `plain_names` lists the named markers whose values are never highlighted.
  FilledText(const QString& templ, const QHash<QString, QString>& named, const QStringList& numbered,
             const QStringList& plain_names = {});

  const QString& plain() const { return m_plain; }
  const QVector<Span>& spans() const { return m_spans; }

  // Rich text of plain() cut to `width` pixels of the application font (ellipsis on the right):
  // every piece escaped, each highlighted value wrapped in a span of colour `colour` up to the
  // cut; a value wholly cut away is not highlighted.
  QString elidedRich(int width, const QString& colour) const;

 private:
  QString m_plain;
  QVector<Span> m_spans;  // ascending start
};
