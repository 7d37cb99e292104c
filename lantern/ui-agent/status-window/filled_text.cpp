/*
 * Fills a template in one left-to-right pass and records where each inserted value lands.
 * elidedRich later turns that record into escaped rich text cut to a width. Spans are appended in
 * scan order, so they ascend by start. elidedRich relies on this to stop at the first span past
 * the cut.
 */
#include "lantern/ui-agent/status-window/filled_text.h"

#include <QApplication>
#include <QFontMetrics>

FilledText::FilledText(const QString& templ, const QHash<QString, QString>& named, const QStringList& numbered,
                       const QStringList& plain_names) {
  int i = 0;
  const int n = templ.size();
  while (i < n) {
    const QChar c = templ.at(i);
    if (c == QLatin1Char('{')) {
      const int close = templ.indexOf(QLatin1Char('}'), i + 1);
      // indexOf gives -1 when there is no '}'. In that case, or when the name has no value, the
      // '{' is copied as an ordinary character.
      if (close > i) {
        const QString name = templ.mid(i + 1, close - i - 1);
        auto found = named.constFind(name);
        if (found != named.constEnd()) {
          m_spans.push_back({m_plain.size(), found.value().size(), !plain_names.contains(name)});
          m_plain += found.value();
          i = close + 1;
          continue;
        }
      }
    } else if (c == QLatin1Char('%') && i + 1 < n && templ.at(i + 1).isDigit()) {
      // Takes every digit in a row. Example: with three values, "%12" is value 12, which is out of
      // range, so "%12" stays as written rather than becoming value 1 followed by "2".
      int end = i + 1;
      while (end < n && templ.at(end).isDigit()) ++end;
      const int number = templ.midRef(i + 1, end - i - 1).toInt();
      if (number >= 1 && number <= numbered.size()) {
        const QString& value = numbered.at(number - 1);
        m_spans.push_back({m_plain.size(), value.size(), true});
        m_plain += value;
        i = end;
        continue;
      }
    }
    m_plain += c;
    ++i;
  }
}

QString FilledText::elidedRich(int width, const QString& colour) const {
  const QString cut = QFontMetrics(QApplication::font()).elidedText(m_plain, Qt::ElideRight, width, 0);
  // The elided text keeps a prefix of the plain text, then perhaps an ellipsis.
  int kept = 0;
  while (kept < cut.size() && kept < m_plain.size() && cut.at(kept) == m_plain.at(kept)) ++kept;
  const QString open = QStringLiteral("<span style=\"color: %1\">").arg(colour);
  QString rich;
  int at = 0;
  for (const Span& span : m_spans) {
    // Spans starting at or past the cut are dropped, so a value cut away entirely gets no
    // highlight.
    if (span.start >= kept) break;
    rich += m_plain.mid(at, span.start - at).toHtmlEscaped();
    // A value that crosses the cut is highlighted only up to it.
    const int end = qMin(span.start + span.length, kept);
    const QString value = m_plain.mid(span.start, end - span.start).toHtmlEscaped();
    rich += span.highlight ? open + value + QStringLiteral("</span>") : value;
    at = end;
  }
  if (at < kept) rich += m_plain.mid(at, kept - at).toHtmlEscaped();
  // What the cut text has beyond the kept prefix (the ellipsis) is added escaped and
  // unhighlighted.
  rich += cut.mid(kept).toHtmlEscaped();
  return rich;
}
