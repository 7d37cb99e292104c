/*
 * Loads style sheets from section-structured files into a hash by key and hands them out, scaled
 * by DPIinfo unless raw is asked for. initialize clears the hash and feeds each readable file to
 * parse, which splits the text at section headers.
 */
#include "platform/uikit/style_manager.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/uikit/dpi_info.h"

StyleManager& StyleManager::getInstance() {
  static StyleManager instance;
  return instance;
}

int StyleManager::initialize(const QStringList& files) {
  m_sheets.clear();
  for (const QString& path : files) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) parse(QString::fromUtf8(file.readAll()));
  }
  return m_sheets.size();
}

void StyleManager::parse(const QString& text) {
  // A header is a whole line of letters, digits, '_', '.' or '-' in brackets, with trailing
  // whitespace allowed. "[component.button]" matches, but " [a]" does not.
  static const QRegularExpression kSection(QStringLiteral("^\\[([A-Za-z0-9_.\\-]+)\\]\\s*$"));
  QString key;
  QString sheet;
  const auto flush = [&] {
    // The collected sheet is trimmed, and a header followed by no lines still stores an empty
    // sheet.
    if (!key.isEmpty()) m_sheets.insert(key, sheet.trimmed());
  };
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch match = kSection.match(line);
    if (match.hasMatch()) {
      flush();
      key = match.captured(1);
      sheet.clear();
    } else if (!key.isEmpty()) {
      sheet += line + QLatin1Char('\n');
    }
  }
  // The last section has no header after it, so it is stored here.
  flush();
}

QString StyleManager::getStyleSheet(const QString& key, bool raw) const {
  const QString sheet = m_sheets.value(key);
  // Scaling happens on every call, so the current factor applies.
  return raw ? sheet : DPIinfo::getInstance().getScaledStyleSheet(sheet);
}
