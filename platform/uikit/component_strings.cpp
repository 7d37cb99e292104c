/*
 * Keeps one process-wide map from key to text. installStrings merges into it, and get, ok and
 * cancel look keys up there, falling back to built-in English.
 */
#include "platform/uikit/component_strings.h"

ComponentStrings& ComponentStrings::getInstance() {
  static ComponentStrings instance;
  return instance;
}

void ComponentStrings::installStrings(const QMap<QString, QString>& strings) {
  // QMap::insert replaces an existing key, so a later install overrides earlier words while keys
  // it does not mention stay.
  for (auto it = strings.constBegin(); it != strings.constEnd(); ++it) m_strings.insert(it.key(), it.value());
}

QString ComponentStrings::get(const QString& key, const QString& fallback) const {
  return m_strings.value(key, fallback);
}

QString ComponentStrings::ok() const { return get(QLatin1String(kOk), QStringLiteral("OK")); }

QString ComponentStrings::cancel() const { return get(QLatin1String(kCancel), QStringLiteral("Cancel")); }
