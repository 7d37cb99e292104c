#pragma once

#include <string>

// The visible name an entry of the user's takes when a restore must move it out of the way:
// "<name> (kept by restore)", then "<name> (kept by restore 2)"... beside the name it had. Nothing
// of the user's is ever hidden, so a lost record, a damaged ledger or a moved folder leaves it
// where the user can see and search for it ("(kept by restore"); no proof of absence is ever
// needed.
namespace platform {

// What every kept name holds, to search for.
constexpr char kKeptNameMark[] = "(kept by restore";
// How many kept names beside one name are tried before the folder is taken to hold them all.
constexpr int kKeptNames = 100;

// "<original> (kept by restore)" for `number` 1, "<original> (kept by restore N)" above: within
// the longest name FAT, exFAT, NTFS and Linux all take (255 bytes of UTF-8 are at most 255
// UTF-16 units), a longer `original` cut on a character boundary so that the suffix stays whole.
std::string KeptFolderName(const std::string& original, int number);

// Whether `name` is one of the kept names of `original`.
bool IsKeptName(const std::string& name, const std::string& original);

// The first kept name of `original` that the open folder `folder` does not hold now: 0, EEXIST
// when all kKeptNames are taken, or an errno value.
int FreeKeptName(int folder, const std::string& original, std::string* name);

}  // namespace platform
