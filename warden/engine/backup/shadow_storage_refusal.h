#pragma once

#include <functional>
#include <string>

class SystemDB;

// How the shadow storage gate (shadow_storage_gate.h) says what it keeps and why: a refusal is
// an ERROR with what to do the first time it is met, then a WARNING, still with what to do, at
// every run while it lasts.

// Says a refusal at the run (an activity entry); empty where there is no run.
using StorageRefusalTeller = std::function<void(const std::string& refusal)>;

// How the storage of the mark `kept` is named in a line: "marked <mark>", or what stands for
// an empty one.
std::string describeShadowStorage(const std::string& kept);

// Logs a refusal to delete: an ERROR with what to do (`remedy`, if any), told to `tell`, the
// first time `situation` is met; a WARNING, with what to do, while it lasts.
void sayStorageRefusal(SystemDB& db, const std::string& situation, const std::string& text,
                       const StorageRefusalTeller& tell, const std::string& remedy = std::string());

// Forgets the refusals said, once a listing speaks for every record again.
void forgetStorageRefusals(SystemDB& db);
