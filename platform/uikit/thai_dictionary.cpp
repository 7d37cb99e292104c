#include "platform/uikit/thai_dictionary.h"

#include <QFile>
#include <QtGlobal>

namespace uikit {

namespace {

// Where libthai looks first for its dictionary, thbrk.tri.
constexpr const char kDictionaryFolderVariable[] = "LIBTHAI_DICTDIR";
constexpr const char kDictionaryFile[] = "/thbrk.tri";

}  // namespace

void useThaiDictionary(const QString& folder) {
  if (qEnvironmentVariableIsSet(kDictionaryFolderVariable)) return;
  if (!QFile::exists(folder + QLatin1String(kDictionaryFile))) return;
  qputenv(kDictionaryFolderVariable, QFile::encodeName(folder));
}

}  // namespace uikit
