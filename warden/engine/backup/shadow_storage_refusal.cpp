/*
 * Records which storage refusals have already been said in one system value, as situations joined
 * by newlines. sayStorageRefusal logs a situation's first sighting as an ERROR and tells the run,
 * and later sightings as WARNINGs. At most eight situations are kept, and forgetStorageRefusals
 * drops them all.
 */
#include "warden/engine/backup/shadow_storage_refusal.h"

#include <algorithm>
#include <vector>

#include "warden/db/system_db.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "snapshot";
// The refusals said while they last, so that a lasting one is an ERROR once, not at every run.
constexpr char kSaidKey[] = "shadow_storage_refusal_said";
// Situations are joined with this separator, so a situation that contains one would be split apart
// when read back.
constexpr char kSaidSeparator = '\n';
constexpr size_t kMaxSaid = 8;

// A failed read counts as nothing said. Splitting "a\nb" gives "a" and "b", a trailing separator
// adds no empty entry, and an empty value gives none.
std::vector<std::string> saidBefore(SystemDB& db) {
  std::string said;
  if (db.getSystemValue(kSaidKey, &said) != 0) said.clear();
  std::vector<std::string> situations;
  for (size_t at = 0; at < said.size();) {
    const size_t end = std::min(said.find(kSaidSeparator, at), said.size());
    situations.push_back(said.substr(at, end - at));
    at = end + 1;
  }
  return situations;
}

}  // namespace

std::string describeShadowStorage(const std::string& kept) {
  return kept.empty() ? "made before shadow storages were marked" : "marked " + kept;
}

void forgetStorageRefusals(SystemDB& db) {
  std::string said;
  // Removes the value only when it holds something, so a run with nothing said writes nothing.
  if (db.getSystemValue(kSaidKey, &said) == 0 && !said.empty()) db.removeSystemValue(kSaidKey);
}

void sayStorageRefusal(SystemDB& db, const std::string& situation, const std::string& text,
                       const StorageRefusalTeller& tell, const std::string& remedy) {
  std::vector<std::string> situations = saidBefore(db);
  const std::string said_now = remedy.empty() ? text : text + ". " + remedy;
  if (std::find(situations.begin(), situations.end(), situation) != situations.end()) {
    WLOG_WARNING(kComponent, "%s (said before)\n", said_now.c_str());
    return;
  }
  WLOG_ERROR(kComponent, "%s\n", said_now.c_str());
  if (tell) tell(said_now);
  situations.push_back(situation);
  // A ninth situation pushes out the oldest, so that one would be said as an ERROR again if met
  // later.
  if (situations.size() > kMaxSaid) situations.erase(situations.begin());
  std::string kept;
  for (const std::string& one : situations) kept += (kept.empty() ? "" : std::string(1, kSaidSeparator)) + one;
  if (db.setSystemValue(kSaidKey, kept) != 0) {
    WLOG_WARNING(kComponent, "That the refusal was said cannot be kept: it is said as an ERROR again\n");
  }
}
