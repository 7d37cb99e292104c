/*
 * Loads every PNG in the registered images folder into a hash keyed by file base name, and looks
 * images up by key plus a state suffix. getGlobalImage relies on initialize having run; before
 * that, every lookup gives a null pixmap.
 */
#include "platform/uikit/image_manager.h"

#include <QDir>
#include <QFileInfo>

#include "platform/uikit/path_manager.h"

namespace {

QString StateSuffix(ImageManager::ImageType type) {
  switch (type) {
    case ImageManager::IT_HOVER:
      return QStringLiteral("_hover");
    case ImageManager::IT_PRESSED:
      return QStringLiteral("_pressed");
    case ImageManager::IT_DISABLED:
      return QStringLiteral("_disabled");
    case ImageManager::IT_NORMAL:
      // The normal state has no suffix, so the lookup uses the bare key.
      break;
  }
  return QString();
}

}  // namespace

ImageManager& ImageManager::getInstance() {
  static ImageManager instance;
  return instance;
}

int ImageManager::initialize(InitMode) {
  // Clearing first makes a second call replace, not merge with, what was read before.
  m_images.clear();
  const QDir folder(UIPathManager::getInstance().getPath(QLatin1String(kFolderPathKey)) +
                    QLatin1String(kImageFolder));
  // Files are sorted by name, and files that fail to load as images are skipped and not counted.
  const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
  for (const QFileInfo& file : files) {
    QPixmap image(file.absoluteFilePath());
    // completeBaseName drops only the last extension, so "ok_hover.png" is stored as "ok_hover".
    if (!image.isNull()) m_images.insert(file.completeBaseName(), image);
  }
  return m_images.size();
}

QPixmap ImageManager::getGlobalImage(const QString& key, ImageType type) const {
  const auto state = m_images.constFind(key + StateSuffix(type));
  // Key "ok" with IT_HOVER tries "ok_hover" first, then "ok"; QHash::value gives a null pixmap
  // when both are missing.
  if (state != m_images.constEnd()) return *state;
  return m_images.value(key);
}
