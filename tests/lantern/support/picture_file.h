#pragma once

// Header only: where the GUI tests leave their pictures for a person to look at, and how.

#include <QDir>
#include <QPixmap>
#include <QSaveFile>
#include <QString>

#include "tests/support/build_paths.h"

namespace lanterntest {

// The folder of the pictures under the build folder (lantern_pictures/, or a folder `below` it),
// made if missing.
inline QString PictureFolder(const QString& below = QString()) {
  QString folder = QString::fromUtf8(testsupport::kBinaryDir) + QStringLiteral("/lantern_pictures");
  if (!below.isEmpty()) folder += QLatin1Char('/') + below;
  QDir().mkpath(folder);
  return folder;
}

// Saves `picture` as the PNG `path`, whole or not at all: every run of a test saves the same
// names, and a run beside another may read a picture back while the other writes it.
inline bool SavePicture(const QPixmap& picture, const QString& path) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}

}  // namespace lanterntest
