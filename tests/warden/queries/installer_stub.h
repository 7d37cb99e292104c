#pragma once

#include <map>
#include <string>
#include <vector>

// A stand-in for the installer program: a shell script that writes a record of each start
// (its arguments, the SHA-256 of the package it was given, its process, parent and session
// ids, what its standard input is and whether it inherited a given descriptor) into a records
// folder and then waits, at most 30 s, until the test releases it.
namespace query_test {

struct InstallerRecord {
  std::string path;                           // the record file
  std::vector<std::string> args;              // its arguments after the program name
  std::map<std::string, std::string> fields;  // sha256, pid, ppid, sid, stdin, leak
};

// Writes the script (mode 0700) at `path`; records go to `records` (an existing folder).
bool writeInstallerStub(const std::string& path, const std::string& records, int watched_fd);

// The records written so far.
std::vector<InstallerRecord> installerRecords(const std::string& records);
// Waits (at most 30 s) for `count` records.
std::vector<InstallerRecord> waitForInstallerRecords(const std::string& records, size_t count);
bool installerEnded(const InstallerRecord& record);
// Lets every waiting stand-in end, and waits (bounded) until those recorded have.
void releaseInstallers(const std::string& records);

// Lower-case hex SHA-256 of the bytes.
std::string sha256Hex(const std::string& bytes);

}  // namespace query_test
