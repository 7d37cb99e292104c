#pragma once

#include <string>

#include "platform/files/race_window.h"
#include "platform/files/restore_ledger/ledger_record.h"

// What a staging folder of the agent's (placement_ledger.h) holds that is the agent's own: its
// mark, and the files it assembles there under the names the ledger gives them ("f" and digits),
// which no one but the agent makes in a folder only it writes. An entry of another's that the
// agent moved there by mistake and could not put back takes another name (held_file_removal.h),
// and anything else there is not the agent's either: it is never removed with the folder, which
// then stays.
namespace platform {

// Whether `name` is of the form the ledger gives a file it assembles in a staging folder.
bool OfAssembledForm(const std::string& name);

// Removes from the staging folder held open as `folder`, the entry `name` of the open folder
// `location` and found under the name of `record`, what is the agent's own, and then that name
// while it holds that very folder, by a call that fails on anything but an empty folder; `race`
// runs right before. 0; ENOTEMPTY when the folder holds anything else (it stays, with what it
// holds); ENOENT or ESTALE when the name holds nothing or another entry now; else an errno value.
int RemoveOwnStaging(int location, const std::string& name, int folder, const LedgerRecord& record, RaceWindow* race);

}  // namespace platform
