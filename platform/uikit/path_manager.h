#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

// Folders registered by key at start-up ("resource_path", "log_path", ...) and looked up later.
// Safe to use from any thread.
class UIPathManager {
 public:
  static UIPathManager& getInstance();

  void setPath(const QString& key, const QString& folder);
  // The folder registered under `key`, or "" when none is.
  QString getPath(const QString& key) const;

 private:
  UIPathManager() = default;

  mutable QMutex m_mutex;
  QHash<QString, QString> m_paths;  // guarded by m_mutex
};
