/*
 * Runs a helper Python script on the libvshadow bindings in a separate process, so tests can
 * compare snapshot blocks against an independent reader. Available only tries to import the
 * module. Blocks passes the image ranges and snapshot on the command line and the block indices on
 * standard input. It then reads the blocks from a file the script writes, and the ambiguous ones
 * from the script's combined output.
 */
#include "tests/cbtlib/support/vshadow_oracle.h"

#include <cstdio>
#include <sstream>

#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

// The system's interpreter: the reader's module is installed for it, not for other ones.
constexpr const char* kPython = "/usr/bin/python3";

std::string script() { return std::string(testsupport::kSourceDir) + "/tests/cbtlib/support/vshadow_oracle.py"; }

}  // namespace

bool VshadowOracle::Available(std::string* why) {
  if (testsupport::runProgram({kPython, "-c", "import pyvshadow"}) != 0) {
    *why = "python3-libvshadow is not installed (scripts/setup installs it)";
    return false;
  }
  return true;
}

std::map<uint64_t, std::string> VshadowOracle::Blocks(const OracleVolume& volume,
                                                      const std::string& snapshotId,
                                                      uint64_t blockSize,
                                                      const std::vector<uint64_t>& indices,
                                                      std::set<uint64_t>* ambiguous) {
  std::map<uint64_t, std::string> out;
  testsupport::TempDir dir;
  testsupport::RunOptions options;
  // One index per line, e.g. "3\n7\n" for blocks 3 and 7.
  for (uint64_t i : indices) options.input += std::to_string(i) + "\n";
  std::string report;
  options.output = &report;
  // Error text lands in the same report, so a failure message carries it.
  options.errorsToOutput = true;
  const std::string file = dir.file("blocks.bin");
  const int rc = testsupport::runProgram(
      {kPython, script(), volume.live, std::to_string(volume.liveOffset), std::to_string(volume.size),
       volume.storage, std::to_string(volume.storageOffset), snapshotId, std::to_string(blockSize),
       file},
      options);
  const std::string bytes = testsupport::readFile(file);
  // The file must hold one block per index, e.g. 3 indices of 4096 bytes make 12288 bytes.
  // Otherwise the map comes back empty.
  if (rc != 0 || bytes.size() != indices.size() * blockSize) {
    std::fprintf(stderr, "vshadow_oracle.py failed (%d): %s\n", rc, report.c_str());
    return out;
  }
  std::istringstream lines(report);
  std::string word;
  uint64_t index = 0;
  // The report is read as word-number pairs and only "ambiguous" pairs count. Reading stops at the
  // first text that does not fit that form.
  while (lines >> word >> index) {
    if (word == "ambiguous") ambiguous->insert(index);
  }
  for (size_t k = 0; k < indices.size(); ++k) {
    // Block k of the file answers indices[k]. Any index in the set, including ones the caller put
    // there, is left out.
    if (!ambiguous->count(indices[k])) out[indices[k]] = bytes.substr(k * blockSize, blockSize);
  }
  return out;
}

}  // namespace cbtlib_test
