#pragma once

#include <QString>

namespace uikit {

// Thai is written without spaces between words: Qt breaks its lines where the dictionary of
// libthai parts words, and that dictionary parts some words whole to a reader (such as
// "administrator"). Points libthai, for this process, at the dictionary "thbrk.tri" in `folder`
// that keeps them whole, unless the environment already names one or the folder holds none.
// Call before any Thai text is laid out (libthai reads its dictionary once), before other
// threads start.
void useThaiDictionary(const QString& folder);

}  // namespace uikit
