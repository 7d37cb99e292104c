/*
 * Takes a snapshot of a folder tree as a map by walking it recursively with lstat, so links are
 * recorded by their target and never followed; describeTree turns such a map into text for a
 * failure message, and namesBelow searches a tree for names by prefix.
 */
#include "tests/support/file_tree.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/file_text.h"

namespace testsupport {
namespace {

constexpr char kFolder[] = "<folder>";

// Records `path` under the key `below`; for a folder it then recurses into each child in the
// sorted order folderNames gives. A path lstat cannot read adds nothing, so a missing top gives an
// empty tree.
void addTree(const std::string& path, const std::string& below, FileTree* tree) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return;
  if (S_ISLNK(st.st_mode)) {
    char target[PATH_MAX];
    // readlink adds no terminating null, so the string is built from the returned length; a failed
    // read (-1) gives "-> " with an empty target.
    const ssize_t got = readlink(path.c_str(), target, sizeof(target));
    (*tree)[below] = "-> " + std::string(target, got > 0 ? static_cast<size_t>(got) : 0);
  } else if (S_ISDIR(st.st_mode)) {
    (*tree)[below] = kFolder;
    for (const std::string& name : folderNames(path)) {
      // Keys are joined with "/" from the top's own key "", so child "a" of the top is "a" and its
      // child "b" is "a/b".
      addTree(path + "/" + name, below.empty() ? name : below + "/" + name, tree);
    }
  } else {
    (*tree)[below] = readFile(path);
  }
}

}  // namespace

FileTree treeAt(const std::string& path) {
  FileTree tree;
  addTree(path, "", &tree);
  return tree;
}

std::string describeTree(const FileTree& tree) {
  if (tree.empty()) return "(nothing)";
  std::string text;
  for (const auto& entry : tree) {
    // A folder shows its marker; anything else (a file's bytes or a link's "-> target") shows its
    // length, so a 3-byte file prints as 'name' 3 bytes.
    const bool folder = entry.second == kFolder;
    text += "\n  '" + entry.first + "' " + (folder ? entry.second : std::to_string(entry.second.size()) + " bytes");
  }
  return text;
}

std::vector<std::string> namesBelow(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& name : folderNames(folder)) {
    const std::string path = folder + "/" + name;
    // Comparing only prefix.size() characters matches names that begin with the prefix; an empty
    // prefix matches every entry.
    if (name.compare(0, prefix.size(), prefix) == 0) found.push_back(path);
    struct stat st;
    // lstat, so a link to a folder can match by name but is not searched; each match comes before
    // the matches below it.
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      for (const std::string& inner : namesBelow(path, prefix)) found.push_back(inner);
    }
  }
  return found;
}

}  // namespace testsupport
