#pragma once

#include "lantern/ui-agent/texts/strtab_ids.h"

namespace StrTable {

// The rows of strtab.tsv as string literals, generated at build time. Entry i belongs to the
// enumerator whose value is i; the texts are UTF-8.
extern const char* const kRowKeys[NUM_STRING_IDS];
extern const char* const kRowTexts[NUM_STRING_IDS];

}  // namespace StrTable
