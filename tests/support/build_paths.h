#pragma once

namespace testsupport {

// Where this build keeps what the tests read and run. The values live in one source that the
// build writes into its own folder: a path in a compile command keys the compiler cache to the
// folder, so a clone elsewhere compiles only that source again, not every test that names a path.
// A program that this build leaves out is "".
extern const char kSourceDir[];           // the project's sources
extern const char kBinaryDir[];           // the build folder
extern const char kWardenProgram[];       // the service
extern const char kLoopbackClient[];      // the service's command-line client
extern const char kTestserverProgram[];   // the test server
extern const char kInstanceProbe[];       // takes the single-instance lock from another process
extern const char kLanternProgram[];      // the tray program
extern const char kLanternResources[];    // the tray program's resources, beside it when installed
extern const char kUikitSecondInstance[]; // a second process of the UI layer's single-application tests
extern const char kNtfsInspect[];         // the NTFS image inspection tool
extern const char kPlacementProbe[];      // places one file, for tests that watch its system calls
extern const char kLedgerProbe[];         // writes a framed log, for tests that make its calls fail

}  // namespace testsupport
