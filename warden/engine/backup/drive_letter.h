#pragma once

#include <string>

// The drive letter of a path: its first character that is not a backslash, slash, full stop or
// colon, as a one-character string ("C" for "C:\"); "" when there is none. Drive letters compare
// as exact, case-sensitive strings.
std::string driveLetterOf(const std::string& path);
