#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/snapshot/snapshot_backend.h"
#include "warden/engine/backup/shadow_storage_refusal.h"

class SystemDB;

// The storage in place as the shadow storage gate (shadow_storage_gate.h) sees it. Lives for one
// judgement; `live` and `tell` must outlive it.
struct ShadowStorageScene {
  std::string place;                            // the folder listed
  std::string mark;                             // the mark it bears; empty when none
  const std::map<std::string, std::wstring>& live;  // the copies listed there
  std::set<std::string> named;                  // the copies the records name
  std::map<std::string, std::string> stored;    // the marks kept for them, as read once this run
  const StorageRefusalTeller& tell;
};

// Makes the storage in place known by its mark, where that is provably right: an unmarked one
// holding a copy the records name is marked; a damaged mark is written again where the folder
// holds every copy the records name (with the mark their copies were kept on). True with
// scene.mark set; false, with the refusal said (its file and what to do), when it stays unknown.
bool knowStorageInPlace(SystemDB& db, const platform::vss::ListingCompleteness& listing, const std::string& kept,
                        ShadowStorageScene& scene);
