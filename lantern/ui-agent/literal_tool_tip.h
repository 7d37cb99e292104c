#pragma once

#include <QString>

// A tool tip that shows `text` literally: Qt renders a tool tip that looks like markup as rich
// text, so such a text is escaped and marked as rich text; any other stays as it is.
QString literalToolTip(const QString& text);
