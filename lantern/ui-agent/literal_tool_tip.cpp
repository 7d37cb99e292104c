#include "lantern/ui-agent/literal_tool_tip.h"

#include <QTextDocument>

QString literalToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}
