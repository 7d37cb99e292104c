// Writes the crafted two-snapshot volume into the folder given as the only argument, for the C
// test that loads the shared library.
#include <cstdio>
#include <exception>

#include "tests/cbtlib/support/two_snapshot_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  try {
    cbtlib_test::BuildTwoSnapshotFixture(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
