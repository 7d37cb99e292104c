#include "lantern/ui-agent/literal_tool_tip.h"

#include <QTextDocument>

QString literalToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  // Escaped text loses its line breaks as rich text: they become breaks of the markup.
  return QStringLiteral("<qt>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")) +
         QStringLiteral("</qt>");
}
