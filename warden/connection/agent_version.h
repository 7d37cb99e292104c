#pragma once

// The agent's own version as every request to the server carries it.
namespace agent_version {

constexpr int kMajor = 2;
constexpr int kMinor = 0;
constexpr int kMini = 4;
constexpr char kBuild[] = "0621";

}  // namespace agent_version
