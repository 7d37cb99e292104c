#pragma once

#include <cstring>

// The test server logs under one component; lines begin with the level, the file's base
// name and the line.
namespace testserver {
constexpr const char* kLogComponent = "testserver";
}  // namespace testserver

#define TESTSERVER_SRC (std::strrchr(__FILE__, '/') ? std::strrchr(__FILE__, '/') + 1 : __FILE__), __LINE__
