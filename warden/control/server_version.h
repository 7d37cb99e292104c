#pragma once

#include <string>

// The oldest server build the agent works with.
constexpr int kMinServerBuild = 571;

// 0 when the server build text (decimal, leading blanks and a sign allowed, read up to the
// first other character; no digits read as 0) is kMinServerBuild or more; otherwise logs the
// value and returns -1.
int checkServerVersion(const std::string& build_number);
