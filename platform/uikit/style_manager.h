#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Style sheets by key. A style file holds sections: a line "[key]" starts the sheet of `key`,
// which runs to the next such line; lines before the first section are ignored. Later files
// and later sections replace earlier ones of the same key. GUI thread only.
class StyleManager {
 public:
  static StyleManager& getInstance();

  // Reads the files in order; unreadable files are skipped. The number of sheets known after.
  int initialize(const QStringList& files);
  // The sheet of `key` ("" when unknown), with its pixel sizes scaled by DPIinfo unless `raw`.
  QString getStyleSheet(const QString& key, bool raw) const;

 private:
  StyleManager() = default;
  void parse(const QString& text);

  QHash<QString, QString> m_sheets;
};
