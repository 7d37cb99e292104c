/*
 * Decides which writers and components take part in a snapshot set, in four passes. First, a
 * component is excluded when any of its files lies outside the set's volumes. Exclusion then
 * spreads to that component's ancestors. A writer is excluded when it has no includable component,
 * or when one of its top-level components is both excluded and not selectable. Last, in each
 * remaining writer, every includable component without an includable ancestor is marked explicitly
 * included. Each pass reads the flags set by the ones before it.
 */
#include <algorithm>

#include "warden/engine/snapshot/vss_writer_record.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

namespace {

// Shared by the writer pass and the marking pass, so both agree on which components could be
// added.
bool includable(const ComponentRecord& component) {
  return !component.m_excluded && (component.m_selectable || component.m_top_level);
}

void excludeOutsideVolumes(std::vector<WriterRecord>& writers,
                           const std::vector<std::wstring>& volumes) {
  WLOG_INFO(kSnapshotComponent, "Exclude non-involved components ...\n");
  for (WriterRecord& writer : writers) {
    for (ComponentRecord& component : writer.m_components) {
      // One missing volume is enough to exclude a component, with a log line for each missing
      // volume; a component with no volumes stays in.
      for (const std::wstring& volume : component.m_involved_volumes) {
        if (std::find(volumes.begin(), volumes.end(), volume) != volumes.end()) continue;
        component.m_excluded = true;
        WLOG_INFO(kSnapshotComponent,
                  "component '%s' is excluded from snapshot, because its involved volume '%s' is "
                  "not in snapshot set\n",
                  wideToUtf8(component.m_name).c_str(), wideToUtf8(volume).c_str());
      }
    }
  }
}

// Because the ancestor test compares path prefixes, every ancestor of an excluded component is
// found directly, so one pass catches them all. Example: with \a, \a\b and \a\b\c, and only \a\b\c
// excluded, both \a and \a\b are excluded.
void excludeAncestorsOfExcluded(std::vector<WriterRecord>& writers) {
  WLOG_INFO(kSnapshotComponent, "Exclude components whose descendents are excluded ...\n");
  for (WriterRecord& writer : writers) {
    for (ComponentRecord& q : writer.m_components) {
      for (const ComponentRecord& r : writer.m_components) {
        if (!isAncestor(q, r) || !r.m_excluded) continue;
        q.m_excluded = true;
        WLOG_INFO(kSnapshotComponent,
                  "component '%s' is excluded from snapshot, because it has excluded descendent "
                  "'%s'\n",
                  wideToUtf8(q.m_name).c_str(), wideToUtf8(r.m_name).c_str());
      }
    }
  }
}

// A writer starts each check as excluded and is cleared only when an includable component exists;
// a blocking component then excludes it again.
void excludeWriters(std::vector<WriterRecord>& writers) {
  WLOG_INFO(kSnapshotComponent,
            "Discover exclude writer who has top-level excluded non-selectable component ...\n");
  for (WriterRecord& writer : writers) {
    const std::string name = wideToUtf8(writer.m_name);
    writer.m_excluded = true;
    const auto& components = writer.m_components;
    // Only the first includable component is looked for; it is named in the log and decides
    // nothing further.
    const auto candidate = std::find_if(components.begin(), components.end(), includable);
    if (candidate == components.end()) {
      WLOG_INFO(kSnapshotComponent,
                "The writer '%s' does not contain any components that can be included, excluded "
                "it\n",
                name.c_str());
      continue;
    }
    WLOG_INFO(kSnapshotComponent, "writer '%s': component '%s' can be explicity included\n",
              name.c_str(), wideToUtf8(candidate->m_name).c_str());
    writer.m_excluded = false;
    const auto blocking =
        std::find_if(components.begin(), components.end(), [](const ComponentRecord& c) {
          return c.m_top_level && !c.m_selectable && c.m_excluded;
        });
    if (blocking != components.end()) {
      WLOG_INFO(kSnapshotComponent,
                "The writer '%s' has top-level non-selectable component '%s', excluded it\n",
                name.c_str(), wideToUtf8(blocking->m_name).c_str());
      writer.m_excluded = true;
    }
  }
}

// Only the topmost includable component of each branch is marked: with selectable \a and \a\b,
// only \a is marked. Components of excluded writers keep their false mark.
void markExplicitlyIncluded(std::vector<WriterRecord>& writers) {
  WLOG_INFO(kSnapshotComponent, "Discover explicitly included components ...\n");
  for (WriterRecord& writer : writers) {
    if (writer.m_excluded) continue;
    for (ComponentRecord& q : writer.m_components) {
      if (!includable(q)) continue;
      q.m_explicitly_included = std::none_of(
          writer.m_components.begin(), writer.m_components.end(),
          [&](const ComponentRecord& other) { return includable(other) && isAncestor(other, q); });
    }
  }
}

}  // namespace

void chooseWriterComponents(std::vector<WriterRecord>& writers,
                            const std::vector<std::wstring>& volumes) {
  excludeOutsideVolumes(writers, volumes);
  excludeAncestorsOfExcluded(writers);
  excludeWriters(writers);
  markExplicitlyIncluded(writers);
}
