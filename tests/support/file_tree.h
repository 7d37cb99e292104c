#pragma once

#include <map>
#include <string>
#include <vector>

// Whole trees of files, to compare what a folder held before and after: each file by its bytes,
// each folder and link by its kind, keyed by the path below the top.
namespace testsupport {

// Path below the top ("" for the top itself) -> a file's bytes, "<folder>" or "-> target" for a
// link. Empty when nothing has that name; mounts inside are walked into.
using FileTree = std::map<std::string, std::string>;
FileTree treeAt(const std::string& path);

// A short account of a tree for a failure message: each path with its size or kind.
std::string describeTree(const FileTree& tree);

// The whole paths of the entries below `folder`, at any depth, whose names start with `prefix`.
std::vector<std::string> namesBelow(const std::string& folder, const std::string& prefix);

}  // namespace testsupport
