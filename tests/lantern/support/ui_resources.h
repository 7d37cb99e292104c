#pragma once

// Header only: loads lantern's own pictures and style sheets from the source tree, as start-up
// does from the installed resource folder.

#include <QString>
#include <QStringList>

#include "platform/uikit/image_manager.h"
#include "platform/uikit/path_manager.h"
#include "platform/uikit/style_manager.h"
#include "tests/support/build_paths.h"

namespace lanterntest {

inline void LoadUiResources() {
  const QString folder = QString::fromUtf8(testsupport::kSourceDir) + QStringLiteral("/lantern/resource");
  UIPathManager::getInstance().setPath(QLatin1String(ImageManager::kFolderPathKey), folder);
  ImageManager::getInstance().initialize(ImageManager::INIT_NORMAL);
  StyleManager::getInstance().initialize(
      {folder + QStringLiteral("/component.harbrix.stylesheet"), folder + QStringLiteral("/agent.stylesheet")});
}

}  // namespace lanterntest
