// File placement watched and steered from outside: a probe process places one file under
// strace, which makes the file system refuse what a FAT one under FUSE refuses (a rename that
// will not replace; links, with EPERM or ENOSYS), stops the probe right before its rename while
// a user makes a file of the same name, and lists the syncs it makes.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr auto kProbeWaitLimit = std::chrono::seconds(30);
constexpr auto kProbeStep = std::chrono::milliseconds(20);
constexpr char kProbeRestored[] = "restored";
constexpr char kProbeUsers[] = "the user's own";

bool probeCanTrace() {
  return testsupport::haveProgram("strace") && *testsupport::kPlacementProbe != '\0' &&
         testsupport::runProgram({"strace", "-o", "/dev/null", "true"}) == 0;
}

// The probe's command line under strace with `options`.
std::vector<std::string> probeCommand(const std::vector<std::string>& options, const std::string& temp,
                                    const std::string& root, bool replace, const std::string& ledger) {
  // LeakSanitizer cannot work in a traced process: a sanitized probe does without it.
  const char* sanitizer = getenv("ASAN_OPTIONS");
  const std::string leaks = std::string(sanitizer == nullptr ? "" : sanitizer) + ":detect_leaks=0";
  std::vector<std::string> argv = {"strace", "-E", "ASAN_OPTIONS=" + leaks};
  argv.insert(argv.end(), options.begin(), options.end());
  for (const std::string& arg : {std::string(testsupport::kPlacementProbe), temp, root, std::string("name"),
                                 std::string(replace ? "1" : "0"), ledger}) {
    argv.push_back(arg);
  }
  return argv;
}

// strace's lines of the calls made ("name(args) = result"), signals and exits left out.
std::vector<std::string> probeCalls(const std::string& log) {
  std::vector<std::string> out;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '-' && line[0] != '+') out.push_back(line);
  }
  return out;
}

std::string probeCallName(const std::string& line) { return line.substr(0, line.find('(')); }

// The process whose command line holds `token` as an argument; 0 when there is none.
pid_t probeProcessWith(const std::string& token) {
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return 0;
  pid_t found = 0;
  while (dirent* entry = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
    if (pid <= 0 || pid == getpid()) continue;
    const std::string cmdline = testsupport::readFile("/proc/" + std::to_string(pid) + "/cmdline");
    if (cmdline.rfind(testsupport::kPlacementProbe, 0) == 0 && cmdline.find(token) != std::string::npos) found = pid;
  }
  closedir(proc);
  return found;
}

// Whether the probe traced into `log` has stopped on the signal injected. Its state alone cannot
// tell: a traced process shows the same state ('t') at each of its calls while strace looks at
// them, and a SIGCONT sent then would come before the SIGSTOP and leave the probe stopped for good.
bool probeStopped(const std::string& log) {
  return testsupport::readFile(log).find("--- stopped by SIGSTOP ---") != std::string::npos;
}

template <typename Condition>
bool probeWaitFor(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + kProbeWaitLimit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kProbeStep);
  }
  return true;
}

struct NoLinkCase {
  const char* name;
  const char* link_error;  // what linkat answers
};

void PrintTo(const NoLinkCase& c, std::ostream* out) { *out << c.name; }

class PlacementWithoutLinks : public ::testing::TestWithParam<NoLinkCase> {
 protected:
  void SetUp() override {
    if (!probeCanTrace()) GTEST_SKIP() << "strace cannot trace a program here";
  }
  std::vector<std::string> refusals() const {
    return {"-e", "inject=renameat2:error=EINVAL", "-e", std::string("inject=linkat:error=") + GetParam().link_error};
  }

  testsupport::TempDir root_;
  testsupport::TempDir temps_;
};

// A file system that refuses to rename without replacing and keeps no links (FAT; under FUSE
// the link call itself is missing) still gets the file, and a file that a user makes under the
// name while the placement runs is never replaced.
TEST_P(PlacementWithoutLinks, TheFileIsPlacedAndAFileMadeMeanwhileStays) {
  const std::string temp = temps_.file("temp");
  const std::string log = temps_.file("first.log");
  ASSERT_TRUE(testsupport::writeFile(temp, kProbeRestored));
  std::string output;
  std::vector<std::string> options = {"-o", log};
  for (const std::string& option : refusals()) options.push_back(option);
  ASSERT_EQ(0, testsupport::runProgram(probeCommand(options, temp, root_.path(), false, temps_.file("ledger")), &output));
  EXPECT_EQ("0\n", output) << "placed without a rename that refuses to replace, and without links";
  EXPECT_EQ(kProbeRestored, testsupport::readFile(root_.file("name")));

  // The last call before the rename that gives the name: the probe stops right after it.
  const std::vector<std::string> made = probeCalls(log);
  size_t rename = 0;
  while (rename < made.size() && made[rename].rfind("renameat(", 0) != 0) ++rename;
  ASSERT_TRUE(rename > 0 && rename < made.size()) << testsupport::readFile(log);
  const std::string before = probeCallName(made[rename - 1]);
  size_t nth = 0;
  for (size_t i = 0; i < rename; ++i) nth += probeCallName(made[i]) == before;

  ASSERT_EQ(0, unlink(root_.file("name").c_str()));
  ASSERT_TRUE(testsupport::writeFile(temp, kProbeRestored));
  const std::string second = temps_.file("second.log");
  options = {"-o", second, "-e", "inject=" + before + ":signal=SIGSTOP:when=" + std::to_string(nth)};
  for (const std::string& option : refusals()) options.push_back(option);
  std::string result;
  std::thread probe([&] {
    testsupport::runProgram(probeCommand(options, temp, root_.path(), false, temps_.file("ledger")), &result);
  });
  pid_t pid = 0;
  const bool held = probeWaitFor([&] { return (pid = probeProcessWith(temp)) != 0 && probeStopped(second); });
  // A user's program makes a new file of that name, as it would on any drive.
  const int fd = open(root_.file("name").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  const bool users = fd >= 0;
  if (users) {
    EXPECT_EQ(static_cast<ssize_t>(sizeof(kProbeUsers) - 1), write(fd, kProbeUsers, sizeof(kProbeUsers) - 1));
    close(fd);
  }
  if (pid != 0) kill(pid, SIGCONT);
  probe.join();
  ASSERT_TRUE(held) << "the probe never stopped before its rename";
  if (users) {
    EXPECT_EQ(kProbeUsers, testsupport::readFile(root_.file("name"))) << "the user's file was replaced";
    EXPECT_NE("0\n", result);
    EXPECT_EQ(kProbeRestored, testsupport::readFile(temp));
  } else {
    EXPECT_EQ(kProbeRestored, testsupport::readFile(root_.file("name")));
    EXPECT_EQ("0\n", result);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PlacementWithoutLinks,
                         ::testing::Values(NoLinkCase{"Fat", "EPERM"}, NoLinkCase{"FuseWithoutLink", "ENOSYS"}),
                         [](const ::testing::TestParamInfo<NoLinkCase>& param_info) { return param_info.param.name; });

struct SyncCase {
  const char* name;
  bool across;   // the temporary on another file system than the target
  bool replace;  // a file has the name already
  int synced;    // how many files are synced, at most one
};

void PrintTo(const SyncCase& c, std::ostream* out) { *out << c.name; }

class PlacementSyncs : public ::testing::TestWithParam<SyncCase> {};

// The data of a file is synced once, right before it replaces something: the copy in the
// target's folder when it crossed file systems, never the temporary deleted after it; a file
// that replaces nothing waits for the sync of its whole file system before the report.
TEST_P(PlacementSyncs, TheDataIsSyncedOnlyBeforeItReplacesSomething) {
  if (!probeCanTrace()) GTEST_SKIP() << "strace cannot trace a program here";
  testsupport::TempDir root;
  testsupport::TempDir temps(GetParam().across ? "/dev/shm" : "");
  struct stat a;
  struct stat b;
  ASSERT_EQ(0, stat(root.path().c_str(), &a));
  ASSERT_EQ(0, stat(temps.path().c_str(), &b));
  if ((a.st_dev != b.st_dev) != GetParam().across) GTEST_SKIP() << "the folders are not laid out as the case needs";
  const std::string temp = temps.file("temp");
  ASSERT_TRUE(testsupport::writeFile(temp, kProbeRestored));
  if (GetParam().replace) {
    ASSERT_TRUE(testsupport::writeFile(root.file("name"), "old"));
  }
  // The ledger of hidden names keeps its own records durable, in the data folder.
  testsupport::TempDir data;
  const std::string log = data.file("syncs.log");
  std::string output;
  ASSERT_EQ(0, testsupport::runProgram(probeCommand({"-y", "-o", log, "-e", "trace=fsync,fdatasync,syncfs,sync_file_range"},
                                                  temp, root.path(), GetParam().replace, data.file("ledger")),
                                       &output));
  ASSERT_EQ("0\n", output);
  EXPECT_EQ(kProbeRestored, testsupport::readFile(root.file("name")));
  std::vector<std::string> syncs;
  for (const std::string& line : probeCalls(log)) {
    if (line.find("<" + data.path()) == std::string::npos) syncs.push_back(line);
  }
  ASSERT_EQ(static_cast<size_t>(GetParam().synced), syncs.size()) << testsupport::readFile(log);
  if (GetParam().synced == 1) {
    const std::string folder = GetParam().across ? root.path() : temps.path();
    EXPECT_NE(std::string::npos, syncs[0].find("<" + folder + "/")) << syncs[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PlacementSyncs,
                         ::testing::Values(SyncCase{"OneSystemNew", false, false, 0},
                                           SyncCase{"OneSystemOverAFile", false, true, 1},
                                           SyncCase{"AcrossNew", true, false, 0},
                                           SyncCase{"AcrossOverAFile", true, true, 1}),
                         [](const ::testing::TestParamInfo<SyncCase>& param_info) { return param_info.param.name; });

}  // namespace
