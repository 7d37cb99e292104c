#pragma once

#include <QString>

#include "lantern/ui-agent/texts/strtab_ids.h"

// Every text lantern shows, by row key; the enumerators of StringID are generated from
// strtab.tsv. Texts are translated by English text in the context "global", so rows that share
// an English text always translate alike. The compiled translations (":/<code>.qm", one per
// language code) are registered before main runs.
namespace StrTable {

// Context of every message in the translation files.
constexpr const char kContext[] = "global";

// The keys and English texts (UTF-8) of the rows: null until InitStrTable, then never changed.
extern const char* ktab[NUM_STRING_IDS];
extern const char* stab[NUM_STRING_IDS];

// Fills ktab and stab. Called once on the GUI thread, after the translator is installed and
// before any other thread starts.
void InitStrTable();

// The shown text of row `id` (0 <= id < NUM_STRING_IDS, not checked): the English text through
// the installed translators, with every backslash-n made a line feed and every backslash-t a tab.
QString LoadStr(int id);

// The id of the row whose key equals `key` ignoring case, or -1.
int LookupStrID(QString key);

}  // namespace StrTable
