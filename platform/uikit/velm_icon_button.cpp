/*
 * Builds a borderless, icon-only tool button whose single QIcon carries four ImageManager images
 * for one key, in the Normal, Active, Selected and Disabled modes of the icon.
 */
#include "platform/uikit/velm_icon_button.h"

#include <QIcon>

#include "platform/uikit/image_manager.h"

VelmIconButton::VelmIconButton(const QString& image_key, QWidget* parent) : QToolButton(parent) {
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setAutoRaise(true);
  setAllIcon(image_key);
}

void VelmIconButton::setAllIcon(const QString& image_key) {
  m_image_key = image_key;
  const ImageManager& images = ImageManager::getInstance();
  const QPixmap normal = images.getGlobalImage(image_key, ImageManager::IT_NORMAL);
  QIcon icon(normal);
  icon.addPixmap(images.getGlobalImage(image_key, ImageManager::IT_HOVER), QIcon::Active);
  icon.addPixmap(images.getGlobalImage(image_key, ImageManager::IT_PRESSED), QIcon::Selected);
  icon.addPixmap(images.getGlobalImage(image_key, ImageManager::IT_DISABLED), QIcon::Disabled);
  setIcon(icon);
  // Dividing by the device pixel ratio gives the icon size in logical pixels: a 48×48 image at
  // ratio 2 yields a 24×24 icon. A null normal image leaves the icon size as it was.
  if (!normal.isNull()) setIconSize(normal.size() / normal.devicePixelRatio());
}
