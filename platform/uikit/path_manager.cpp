/*
 * Keeps a process-wide hash from key to folder behind a mutex. setPath overwrites any earlier
 * folder for the key, and getPath returns a copy taken under the lock.
 */
#include "platform/uikit/path_manager.h"

#include <QMutexLocker>

UIPathManager& UIPathManager::getInstance() {
  static UIPathManager instance;
  return instance;
}

void UIPathManager::setPath(const QString& key, const QString& folder) {
  QMutexLocker lock(&m_mutex);
  m_paths.insert(key, folder);
}

QString UIPathManager::getPath(const QString& key) const {
  QMutexLocker lock(&m_mutex);
  return m_paths.value(key);
}
