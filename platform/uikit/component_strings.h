#pragma once

#include <QMap>
#include <QString>

// The words on the UI layer's own buttons ("ok", "cancel"), installed once by the program in
// its language; English until then. GUI thread only.
class ComponentStrings {
 public:
  static constexpr const char kOk[] = "ok";
  static constexpr const char kCancel[] = "cancel";

  static ComponentStrings& getInstance();

  // Adds or replaces the given words.
  void installStrings(const QMap<QString, QString>& strings);
  // The word of `key`, or `fallback` when none was installed.
  QString get(const QString& key, const QString& fallback) const;
  QString ok() const;
  QString cancel() const;

 private:
  ComponentStrings() = default;

  QMap<QString, QString> m_strings;
};
