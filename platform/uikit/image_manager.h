#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// Images by key. initialize() reads every PNG of the folder "<resource_path>/images" (the path
// registered with UIPathManager); a file "<key>.png" is the normal look of `key`, and
// "<key>_hover.png", "<key>_pressed.png", "<key>_disabled.png" its other states. GUI thread only.
class ImageManager {
 public:
  enum InitMode { INIT_NORMAL = 0 };
  enum ImageType { IT_NORMAL = 0, IT_HOVER = 1, IT_PRESSED = 2, IT_DISABLED = 3 };

  static constexpr const char kFolderPathKey[] = "resource_path";
  static constexpr const char kImageFolder[] = "/images";

  static ImageManager& getInstance();

  // Replaces what an earlier call read. The number of images read.
  int initialize(InitMode mode);
  // The image of `key` in state `type`, the normal one when that state has none, or a null
  // pixmap for an unknown key.
  QPixmap getGlobalImage(const QString& key, ImageType type) const;

 private:
  ImageManager() = default;

  QHash<QString, QPixmap> m_images;  // by file base name
};
