/*
 * Runs the sleuthkit tools fls, icat, istat and ifind through runProgram and turns their text
 * output into sets, strings and numbers that tests compare with the reader. Every command line
 * starts from base(), which adds -o with the sector offset when it is not zero.
 */
#include "tests/cbtlib/ntfs/sleuthkit.h"

#include <cctype>
#include <sstream>

#include "tests/support/process.h"

namespace ntfstest {
namespace {

using testsupport::haveProgram;
using testsupport::runProgram;

std::vector<std::string> base(const std::string& tool, const Image& image) {
  std::vector<std::string> argv = {tool};
  if (image.sectorOffset != 0) {
    argv.push_back("-o");
    argv.push_back(std::to_string(image.sectorOffset));
  }
  return argv;
}

}  // namespace

bool haveSleuthkit() {
  return haveProgram("fls") && haveProgram("icat") && haveProgram("istat") && haveProgram("ifind");
}

// With recursive set, -r and -p make fls descend and print full paths. The exit status is not
// checked. Lines without a tab, virtual entries and deleted entries are skipped.
std::set<std::pair<uint64_t, std::string>> flsEntries(const Image& image, uint64_t directory,
                                                      bool recursive) {
  auto argv = base("fls", image);
  if (recursive) {
    argv.push_back("-r");
    argv.push_back("-p");
  }
  argv.push_back(image.path);
  argv.push_back(std::to_string(directory));
  std::string out;
  runProgram(argv, &out);
  std::set<std::pair<uint64_t, std::string>> entries;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    // "r/r 64-128-2:\tname", "d/d 11-144-2:\tname", deleted "r/- * 0:\tname", virtual "V/V 67:".
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || line.rfind("V/V", 0) == 0 || line.find(" * ") != std::string::npos) {
      continue;
    }
    const size_t space = line.find(' ');
    // stoull stops at the first dash, so "64-128-2:" gives 64.
    const uint64_t record = std::stoull(line.substr(space + 1));
    std::string name = line.substr(tab + 1);
    const size_t slash = name.rfind('/');
    // The colon is searched for only after the last slash, so a stream suffix such as name:stream
    // is cut from the final path component only; the set then keeps one pair per file.
    const size_t colon = name.find(':', slash == std::string::npos ? 0 : slash);
    if (colon != std::string::npos) {
      name.resize(colon);
    }
    entries.insert({record, name});
  }
  return entries;
}

std::string icat(const Image& image, uint64_t record) {
  auto argv = base("icat", image);
  argv.push_back(image.path);
  argv.push_back(std::to_string(record));
  std::string out;
  runProgram(argv, &out);
  return out;
}

std::vector<uint64_t> istatDataClusters(const Image& image, uint64_t record) {
  auto argv = base("istat", image);
  argv.push_back(image.path);
  argv.push_back(std::to_string(record));
  std::string out;
  runProgram(argv, &out);
  std::vector<uint64_t> clusters;
  std::istringstream lines(out);
  std::string line;
  bool inData = false;
  while (std::getline(lines, line)) {
    // Each Type: line opens a section. Only the section for the unnamed non-resident type-128
    // $DATA collects numbers, taken from every following non-empty line until the next Type: line.
    if (line.rfind("Type:", 0) == 0) {
      inData = line.find("$DATA (128-") != std::string::npos &&
               line.find("Name: N/A") != std::string::npos &&
               line.find("Non-Resident") != std::string::npos;
      continue;
    }
    if (!inData || line.empty()) {
      continue;
    }
    std::istringstream numbers(line);
    uint64_t n;
    while (numbers >> n) {
      clusters.push_back(n);
    }
  }
  return clusters;
}

std::optional<uint64_t> ifindPath(const Image& image, const std::string& path) {
  auto argv = base("ifind", image);
  argv.push_back("-n");
  argv.push_back(path);
  argv.push_back(image.path);
  std::string out;
  // A nonzero exit, empty output, or output that does not start with a digit means no record.
  if (runProgram(argv, &out) != 0 || out.empty() || !std::isdigit(static_cast<unsigned char>(out[0]))) {
    return std::nullopt;
  }
  return std::stoull(out);
}

}  // namespace ntfstest
