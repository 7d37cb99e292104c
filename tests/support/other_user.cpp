/*
 * Builds a temporary folder that uid 65534 can reach, and the setpriv command that runs a copied
 * program in it as that user. The constructor checks once, through whyUnavailable, that the
 * process is root, that setpriv exists and that the user can enter and read the folder. addProgram
 * copies a program and, from ldd's listing, copies the libraries the user cannot reach into lib.
 * addCopy and addOwnedFolder open up permissions along the way, and command points LD_LIBRARY_PATH
 * at lib so those copies are found first.
 */
#include "tests/support/other_user.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "tests/support/process.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// Copied libraries go here, and command points LD_LIBRARY_PATH at this folder.
constexpr char kLibraryFolder[] = "lib";
// What `ldd` writes between a library's name and its path, and after the path.
constexpr char kResolvedMark[] = " => ";
constexpr char kAddressMark[] = " (";

// Whether anyone may enter every folder on the way to `path`, and read `path` itself.
bool othersReach(const fs::path& path) {
  struct stat info {};
  // Only the bits for others are checked, never owner or group; a path that stat cannot see counts
  // as unreachable.
  if (::stat(path.c_str(), &info) != 0 || (info.st_mode & S_IROTH) == 0) return false;
  for (fs::path folder = path.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
    // Stops at the root: parent_path of "/" is "/" itself, so the loop would never end there on
    // its own.
    if (folder == folder.root_path()) break;
  }
  return true;
}

// Lets others read everything under `path` and enter its folders (and run what its owner runs).
void openToOthers(const fs::path& path) {
  std::error_code ignored;
  const auto open = [&](const fs::path& one) {
    const fs::perms perms = fs::status(one, ignored).permissions();
    // Bits are only added, never removed, and group gets the same bits as others; folders, and
    // files their owner can run, also get execute, so copied programs stay runnable and folders
    // can be entered.
    fs::perms add = fs::perms::others_read | fs::perms::group_read;
    if (fs::is_directory(one, ignored) || (perms & fs::perms::owner_exec) != fs::perms::none) {
      add |= fs::perms::others_exec | fs::perms::group_exec;
    }
    // Errors go to `ignored`, so an entry that cannot be changed is passed over silently.
    fs::permissions(one, add, fs::perm_options::add, ignored);
  };
  open(path);
  if (!fs::is_directory(path, ignored)) return;
  // The iterator does not follow links to folders by default, so only what lies inside `path` is
  // changed.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path, ignored)) open(entry.path());
}

// The libraries that `ldd` says `program` loads: (name asked for, path found).
std::vector<std::pair<std::string, std::string>> loadedLibraries(const std::string& program) {
  std::vector<std::pair<std::string, std::string>> libraries;
  std::string listing;
  // When ldd fails, no libraries are listed and only the program itself is copied.
  if (runProgram({"ldd", program}, &listing) != 0) return libraries;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t mark = line.find(kResolvedMark);
    if (mark == std::string::npos) continue;
    // sizeof counts the terminating null, so subtracting one gives the mark's four characters.
    const size_t start = mark + sizeof(kResolvedMark) - 1;
    const size_t end = line.find(kAddressMark, start);
    // For a line such as "\tlibm.so.6 => /lib/libm.so.6 (…)" the name is "libm.so.6" and the path
    // "/lib/libm.so.6". Lines without " => " are skipped above, and a path that does not start
    // with '/' is dropped below.
    const std::string name = line.substr(line.find_first_not_of(" \t"), mark - line.find_first_not_of(" \t"));
    const std::string path = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!path.empty() && path[0] == '/') libraries.emplace_back(name, path);
  }
  return libraries;
}

std::string whyUnavailable(const std::string& folder) {
  // Switching to another uid through setpriv takes root.
  if (::geteuid() != 0) return "switching users with setpriv needs root";
  if (!haveProgram("setpriv")) return "setpriv is not installed";
  // The folder is made 0755 first, and then every folder above it must let others enter.
  if (::chmod(folder.c_str(), 0755) != 0 || !othersReach(folder)) {
    return "uid 65534 cannot enter the temporary folder " + folder + " (set TMPDIR to a folder others can enter)";
  }
  // Running test -r as the user, with its groups cleared, confirms in practice what the mode bits
  // suggest.
  if (runProgram({findProgram("setpriv"), "--reuid=" + std::to_string(kOtherUid),
                  "--regid=" + std::to_string(kOtherUid), "--clear-groups", findProgram("test"), "-r", folder}) != 0) {
    return "uid 65534 cannot read the temporary folder " + folder;
  }
  return "";
}

}  // namespace

// dir_ is declared before unavailable_, so the folder already exists when whyUnavailable checks
// its path.
OtherUserFolder::OtherUserFolder() : unavailable_(whyUnavailable(dir_.path())) {}

std::string OtherUserFolder::addProgram(const std::string& program, const std::string& relative) {
  const std::string copy = addCopy(program, relative);
  for (const auto& [name, path] : loadedLibraries(program)) {
    // A library others can already reach is loaded from where it is. Only the rest are copied into
    // lib, under the name ldd was asked for, which is the name the loader looks up.
    if (othersReach(path)) continue;
    addCopy(path, std::string(kLibraryFolder) + "/" + fs::path(name).filename().string());
  }
  return copy;
}

std::string OtherUserFolder::addCopy(const std::string& from, const std::string& relative) {
  const fs::path to = fs::path(dir_.path()) / relative;
  // create_directories and copy are the throwing forms, so a failure here throws instead of
  // returning a path.
  fs::create_directories(to.parent_path());
  // The parent and everything already in it are opened; folders between it and the top are not
  // changed by this call.
  openToOthers(to.parent_path());
  // overwrite_existing lets a second add to the same place replace the first one; recursive copies
  // whole folders.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  openToOthers(to);
  return to.string();
}

std::string OtherUserFolder::addOwnedFolder(const std::string& relative) {
  const fs::path folder = fs::path(dir_.path()) / relative;
  fs::create_directories(folder);
  openToOthers(folder.parent_path());
  // Only the folder itself is given away, not its parent. A failure throws, carrying chown's
  // errno.
  if (::chown(folder.c_str(), kOtherUid, kOtherUid) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot give " + folder.string() + " to uid 65534");
  }
  return folder.string();
}

std::vector<std::string> OtherUserFolder::command(const std::string& program,
                                                  const std::vector<std::string>& args) const {
  // setpriv sets the real and effective ids and drops supplementary groups. env then sets
  // LD_LIBRARY_PATH for the program alone, so the copies in lib come before the system's. Both
  // tools are given by the full path findProgram returns.
  std::vector<std::string> argv = {findProgram("setpriv"), "--reuid=" + std::to_string(kOtherUid),
                                   "--regid=" + std::to_string(kOtherUid), "--clear-groups", findProgram("env"),
                                   "LD_LIBRARY_PATH=" + dir_.path() + "/" + kLibraryFolder, program};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

}  // namespace testsupport
