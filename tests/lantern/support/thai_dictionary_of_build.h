#pragma once

// Header only, for the mains of the lantern test programs: the Thai dictionary that the program
// carries, in the resource folder beside its bin/ as laid out by the build.

#include <QFileInfo>
#include <QString>

#include "platform/uikit/thai_dictionary.h"
#include "tests/support/build_paths.h"

namespace lanterntest {

// As the program does at its start, before any text is laid out.
inline void UseThaiDictionaryOfBuild() {
  const QString bin = QFileInfo(QString::fromUtf8(testsupport::kLanternProgram)).absolutePath();
  uikit::useThaiDictionary(bin + QStringLiteral("/../resource/thai"));
}

}  // namespace lanterntest
