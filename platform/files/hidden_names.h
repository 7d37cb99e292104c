#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "platform/files/contained_path.h"

// The hidden names that file placement makes in folders that are not the agent's own: a file
// copied in beside its target, a folder set aside while a file takes its name. Every one starts
// with kHiddenNamePrefix and is written to a ledger file in the data folder, synced, before it is
// made; a name that turned out to be taken is struck off again before anything else happens.
// A sweep after any crash so removes exactly what the agent made, and nothing else. reserve and
// strike give 0 or an errno value (for the placement that uses them), sweep a Windows error.
// Thread-safe; several ledgers must not share one file.
namespace platform {

constexpr char kHiddenNamePrefix[] = ".harbrix-restore-";

class HiddenNameLedger {
 public:
  // `path`: the ledger file (made 0600 when first needed).
  explicit HiddenNameLedger(std::string path) : path_(std::move(path)) {}
  HiddenNameLedger(const HiddenNameLedger&) = delete;
  HiddenNameLedger& operator=(const HiddenNameLedger&) = delete;

  // Picks a hidden name that the folder open as `folder` (the contained path `where`) does not
  // hold and records it, standing in for the entry `original` of that folder ("" for none), in
  // *name. Nothing may be made under the name when this fails.
  int reserve(int folder, const ContainedPath& where, const std::string& original, std::string* name);
  // The name reserved was not made (it was taken meanwhile): no sweep may touch it.
  int strike(const ContainedPath& where, const std::string& name);

  // Every name recorded and still there goes: a folder whose original name is free again was
  // set aside by a placement that never finished and takes its name back; anything else is
  // deleted (a folder with its contents). Names that could not be handled stay recorded for the
  // next sweep. 0, or the first error met.
  int sweep();

 private:
  int append(const std::string& record);

  std::mutex mutex_;
  const std::string path_;
};

}  // namespace platform
