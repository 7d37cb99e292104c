// The requester's calls on a scripted backend: the order of calls for each kind of set, what
// the entries get, and the lines a failure leaves.
#include "warden/engine/snapshot/shadow_copy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/snapshot/fake/fake_snapshot_backend.h"
#include "tests/warden/engine/engine_log.h"
#include "warden/engine/snapshot/vss_guid_text.h"

namespace {

namespace vss = platform::vss;
using Calls = std::vector<std::string>;

// The context these cases pass to setContext. With it, no writer metadata or status steps appear
// in the call sequences, and an entry's attribute comes back equal to it.
constexpr uint32_t kNoWriters = 0x10;
const std::wstring kVolumeA = L"\\\\?\\Volume{0a0a0a0a-0000-4000-8000-00000000000a}\\";
const std::wstring kVolumeB = L"\\\\?\\Volume{0b0b0b0b-0000-4000-8000-00000000000b}\\";
// A narrow copy of kVolumeA, for matching log lines.
const std::string kVolumeAText = "\\\\?\\Volume{0a0a0a0a-0000-4000-8000-00000000000a}\\";

// Only data1 varies between callers; data3 and data4[0] are fixed and the other fields stay zero.
vss::Guid guid(uint32_t first) {
  vss::Guid g;
  g.data1 = first;
  g.data3 = 0x4000;
  g.data4[0] = 0x80;
  return g;
}

// One writer with one selectable component whose files lie on a path outside every volume
// (so its "volume" is the path itself) unless `path` is empty.
vss::FakeWriter writer(const std::string& name, int32_t stateAfterPrepare = vss::kWriterStable) {
  vss::FakeWriter w;
  w.identity.name = name;
  w.identity.instanceId = guid(0x1a000000);
  w.identity.writerId = guid(0x1b000000);
  vss::FakeComponent component;
  component.name = "Data";
  component.logicalPath = "Store";
  w.components.push_back(component);
  // The state the writer reports after PrepareForBackup. The status gather that follows reads it,
  // and kWriterFailedAtFreeze makes the whole set fail.
  w.stateAfter["PrepareForBackup"] = stateAfterPrepare;
  return w;
}

// Each async call is expected as the call, then its Wait, then its QueryStatus;
// asyncStep("DoSnapshotSet") gives those three names in that order.
Calls asyncStep(const std::string& step) { return {step, step + ".Wait", step + ".QueryStatus"}; }

Calls join(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The opening the runs share; a failed CreateBackupComponents cuts it to its first call.
const Calls kStart = {"CreateBackupComponents", "InitializeForBackup", "SetContext",
                      "SetBackupState"};
// The writer status check, run after PrepareForBackup and again after BackupComplete.
const Calls kStatus = join({asyncStep("GatherWriterStatus"),
                            {"GetWriterStatusCount", "GetWriterStatus", "FreeWriterStatus"}});

// result is createSnapshotSet's return, and calls is the backend's exact call log. Each entry of
// lines must appear exactly once in the log.
struct SetCase {
  const char* name;
  uint32_t context;
  vss::FakeScript script;
  std::vector<std::wstring> volumes;
  Calls calls;
  bool result;
  std::vector<int32_t> errors;  // per volume, in name order
  std::vector<std::string> lines;
};

std::vector<SetCase> setCases() {
  std::vector<SetCase> cases;
  {
    // Without writers, kStart leads straight to StartSnapshotSet. The successful wait is logged
    // with "ret = 1".
    SetCase c{"no writers", kNoWriters, {}, {kVolumeA}, {}, true, {0}, {}};
    c.calls = join({kStart, {"StartSnapshotSet", "AddToSnapshotSet"}, asyncStep("DoSnapshotSet"),
                    {"GetSnapshotProperties"}});
    c.lines = {"- Calling 'backup_comp->SetBackupState( true, true, VSS_BT_FULL)'",
               "Add source '" + kVolumeAText + "' to snapshot set",
               "- Wait for DoSnapshotSet...", "- Wait for DoSnapshotSet... done, ret = 1"};
    cases.push_back(c);
  }
  {
    // Context 0 brings in writer metadata, the addition of the writer's component and
    // PrepareForBackup with a status check. After the set come SetBackupSucceeded, BackupComplete
    // and a second status check.
    SetCase c{"with writers", 0, {}, {kVolumeA}, {}, true, {0}, {}};
    c.script.writers = {writer("Store Writer")};
    c.calls = join({kStart, asyncStep("GatherWriterMetadata"),
                    {"GetWriterMetadataCount", "GetWriterMetadata", "FreeWriterMetadata",
                     "AddComponent", "StartSnapshotSet", "AddToSnapshotSet"},
                    asyncStep("PrepareForBackup"), kStatus, asyncStep("DoSnapshotSet"),
                    {"GetSnapshotProperties", "SetBackupSucceeded"}, asyncStep("BackupComplete"),
                    kStatus});
    c.lines = {"Get writer count = 1", "Writer: 'Store Writer'", "- Add component \\Store\\Data",
               "Notify Writers Backup finished for success = 'Success'..."};
    cases.push_back(c);
  }
  {
    SetCase c{"a refused volume", kNoWriters, {}, {kVolumeA, kVolumeB}, {}, true,
              {0, static_cast<int32_t>(0x8004230c)}, {}};
    // The refusal is keyed by a narrow copy of the wide name, made character by character. Only
    // B's entry takes the error; the set still succeeds, and GetSnapshotProperties is called once,
    // for A.
    c.script.refusedVolumes[std::string(kVolumeB.begin(), kVolumeB.end())] = vss::kVolumeNotSupported;
    c.calls = join({kStart, {"StartSnapshotSet", "AddToSnapshotSet", "AddToSnapshotSet"},
                    asyncStep("DoSnapshotSet"), {"GetSnapshotProperties"}});
    c.lines = {"Fail to AddToSnapshotSet on \\\\?\\Volume{0b0b0b0b-0000-4000-8000-00000000000b}\\, "
               "err = 8004230C",
               "Failed to convert snapshot_id from wstring to vss_id"};
    cases.push_back(c);
  }
  {
    // No call fails, yet the set does: the entry must not read as taken.
    SetCase c{"a writer failed at freeze", 0, {}, {kVolumeA}, {}, false,
              {vss::kVssUnexpected}, {}};
    // PrepareForBackup's status check fails, so DoSnapshotSet is never called. SetBackupSucceeded
    // and BackupComplete still run, so the writer is told the set failed, and the entry gets
    // kVssUnexpected.
    c.script.writers = {writer("Store Writer", vss::kWriterFailedAtFreeze)};
    c.calls = join({kStart, asyncStep("GatherWriterMetadata"),
                    {"GetWriterMetadataCount", "GetWriterMetadata", "FreeWriterMetadata",
                     "AddComponent", "StartSnapshotSet", "AddToSnapshotSet"},
                    asyncStep("PrepareForBackup"), kStatus, {"SetBackupSucceeded"},
                    asyncStep("BackupComplete"), kStatus});
    c.lines = {"ERROR: Selected writer 'Store Writer' is in failed state!", "  - Status: 9",
               "Writers status is not readdy for backup", "Failed to PrepareBackup",
               "Notify Writers Backup finished for success = 'Failed'..."};
    cases.push_back(c);
  }
  {
    // An empty set still runs DoSnapshotSet but adds nothing and reads no properties, and it
    // succeeds.
    SetCase c{"an empty set", kNoWriters, {}, {}, {}, true, {}, {}};
    c.calls = join({kStart, {"StartSnapshotSet"}, asyncStep("DoSnapshotSet")});
    cases.push_back(c);
  }
  {
    SetCase c{"an empty set the service refuses", kNoWriters, {}, {}, {}, false, {}, {}};
    // DoSnapshotSet itself returns kBadState, so no Wait or QueryStatus follow, and the failed
    // wait is logged with "ret = 0".
    c.script.results["DoSnapshotSet"] = vss::kBadState;
    c.calls = join({kStart, {"StartSnapshotSet", "DoSnapshotSet"}});
    c.lines = {"Fail on backup_comp->DoSnapshotSet(&pAsyncUniquePointer.m_ivssasync), err = 80042301",
               "- Wait for DoSnapshotSet... done, ret = 0", "Failed to do Snapshot"};
    cases.push_back(c);
  }
  {
    SetCase c{"a failed snapshot status", kNoWriters, {}, {kVolumeA, kVolumeB}, {}, false,
              {vss::kUnexpectedProviderError, vss::kUnexpectedProviderError}, {}};
    c.script.statuses["DoSnapshotSet"] = vss::kUnexpectedProviderError;
    // The two pending polls add two more Wait and QueryStatus pairs, three in all. The failed
    // status is then copied into every volume's entry.
    c.script.pendingPolls = 2;
    c.calls = join({kStart, {"StartSnapshotSet", "AddToSnapshotSet", "AddToSnapshotSet"},
                    asyncStep("DoSnapshotSet"), {"DoSnapshotSet.Wait", "DoSnapshotSet.QueryStatus",
                                                 "DoSnapshotSet.Wait", "DoSnapshotSet.QueryStatus"}});
    c.lines = {"DoSnapshotSet: async_status 8004230F", "- Wait for DoSnapshotSet... done, ret = 0"};
    cases.push_back(c);
  }
  {
    SetCase c{"a failed call before the set", kNoWriters, {}, {kVolumeA}, {}, false,
              {static_cast<int32_t>(0x8000ffff)}, {}};
    // A failure before the set stops the sequence at the end of kStart and leaves its code in the
    // entry.
    c.script.results["SetBackupState"] = vss::kUnexpected;
    c.calls = kStart;
    c.lines = {"Fail on backup_comp->SetBackupState( true, true, VSS_BT_FULL), err = 8000FFFF"};
    cases.push_back(c);
  }
  {
    // No calls past creation and no log lines are expected; the writer is never asked for
    // metadata.
    SetCase c{"no backup components object", 0, {}, {kVolumeA}, {"CreateBackupComponents"},
              false, {vss::kOutOfMemory}, {}};
    c.script.results["CreateBackupComponents"] = vss::kOutOfMemory;
    c.script.writers = {writer("Store Writer")};
    cases.push_back(c);
  }
  return cases;
}

TEST(ShadowCopySet, CallSequences) {
  for (const SetCase& c : setCases()) {
    SCOPED_TRACE(c.name);
    auto backend = std::make_shared<vss::FakeSnapshotBackend>(c.script);
    engine_test::LogWatch log;
    ShadowCopy shadow_copy(backend);
    shadow_copy.initializeCOM();
    shadow_copy.setContext(c.context);
    SnapshotSet set;
    // Entries start default, so each error_code checked below was written by createSnapshotSet.
    for (const std::wstring& volume : c.volumes) set[volume] = VolumeSnapshot();

    EXPECT_EQ(shadow_copy.createSnapshotSet(set), c.result);
    EXPECT_EQ(backend->calls(), c.calls);
    std::vector<int32_t> errors;
    // The set's own order gives the order of errors, which is why each case lists them sorted by
    // volume name.
    for (const auto& entry : set) errors.push_back(entry.second.error_code);
    EXPECT_EQ(errors, c.errors);
    for (const std::string& line : c.lines) EXPECT_EQ(log.countExact(line), 1) << line;
    // Every call is announced before it is made, but for the set's own additions and the
    // releases of what the writers gave.
    size_t announced = 0;
    // A call counts as announced unless it is one of the three excluded. In "no writers", ten
    // calls less one AddToSnapshotSet gives nine "- Calling '" lines; each Wait and QueryStatus
    // counts as one.
    for (const std::string& call : c.calls) {
      announced += call != "AddToSnapshotSet" && call != "FreeWriterMetadata" &&
                   call != "FreeWriterStatus";
    }
    EXPECT_EQ(static_cast<size_t>(log.count("- Calling '")), announced);
  }
}

TEST(ShadowCopySet, EntriesCarryTheSnapshotProperties) {
  vss::FakeScript script;
  // A fixed creation time, so create_time can be compared exactly.
  script.creationTimestamp = vss::FileTimeFromUnix(1700000000);
  auto backend = std::make_shared<vss::FakeSnapshotBackend>(script);
  ShadowCopy shadow_copy(backend);
  shadow_copy.setContext(kNoWriters);
  SnapshotSet set{{kVolumeA, VolumeSnapshot()}, {kVolumeB, VolumeSnapshot()}};
  ASSERT_TRUE(shadow_copy.createSnapshotSet(set));

  // taken[0] belongs to A because A's name sorts first, so it was added and snapshotted first.
  const std::vector<vss::SnapshotProp> taken = backend->snapshots();
  ASSERT_EQ(taken.size(), 2u);
  const VolumeSnapshot& a = set[kVolumeA];
  EXPECT_EQ(a.id, guidToWstring(taken[0].snapshotId));
  EXPECT_EQ(a.set_id, guidToWstring(taken[0].snapshotSetId));
  // The expected device name ends in the decimal value of the snapshot id's last byte.
  EXPECT_EQ(a.device_name, L"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy" +
                               std::to_wstring(taken[0].snapshotId.data4[7]));
  EXPECT_EQ(a.provider_id, guidToWstring(vss::kFakeProviderId));
  EXPECT_EQ(a.create_time, script.creationTimestamp);
  // Equal to the context given by setContext above.
  EXPECT_EQ(a.attribute, 0x10);
  EXPECT_EQ(a.error_code, 0);
  // createSnapshotSet leaves source and mount_path empty.
  EXPECT_TRUE(a.source.empty());
  EXPECT_TRUE(a.mount_path.empty());
  EXPECT_NE(set[kVolumeB].id, a.id);
  // Both volumes share one set id but get distinct snapshot ids.
  EXPECT_EQ(set[kVolumeB].set_id, a.set_id);
}

TEST(ShadowCopySet, WritersAreToldHowTheSetEnded) {
  // In both outcomes, the single component added is the one reported at BackupComplete, with
  // succeeded matching the set's result.
  for (bool fails : {false, true}) {
    vss::FakeScript script;
    script.writers = {writer("Store Writer", fails ? vss::kWriterFailedAtFreeze : vss::kWriterStable)};
    auto backend = std::make_shared<vss::FakeSnapshotBackend>(script);
    ShadowCopy shadow_copy(backend);
    SnapshotSet set{{kVolumeA, VolumeSnapshot()}};
    EXPECT_EQ(shadow_copy.createSnapshotSet(set), !fails);
    const auto reported = backend->reportedComponents();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].name, "Data");
    EXPECT_EQ(reported[0].logicalPath, "Store");
    EXPECT_EQ(reported[0].succeeded, !fails);
    EXPECT_EQ(backend->addedComponents().size(), 1u);
  }
}

TEST(ShadowCopy, ComIsInitialisedOnce) {
  engine_test::LogWatch log;
  {
    // A destroyCOM before any initialisation logs nothing, and the second initializeCOM adds no
    // line; the destructor logs the one "destroy COM".
    ShadowCopy shadow_copy(std::make_shared<vss::FakeSnapshotBackend>());
    shadow_copy.destroyCOM();
    shadow_copy.initializeCOM();
    shadow_copy.initializeCOM();
    EXPECT_TRUE(shadow_copy.comInitialized());
  }  // the destructor ends it
  EXPECT_EQ(log.count("initialize COM"), 1);
  EXPECT_EQ(log.count("destroy COM"), 1);
}

TEST(ShadowCopy, SnapshotPathAndDeletionOnTheBackend) {
  vss::FakeScript script;
  vss::SnapshotProp existing;
  existing.snapshotId = guid(0x77000000);
  existing.snapshotDeviceObject = "/shadow/77.vol";
  script.existing = {existing};
  auto backend = std::make_shared<vss::FakeSnapshotBackend>(script);
  ShadowCopy shadow_copy(backend);
  const std::wstring id = guidToWstring(existing.snapshotId);

  engine_test::LogWatch log;
  EXPECT_EQ(shadow_copy.GetSnapshotPath(id), L"/shadow/77.vol");
  EXPECT_EQ(shadow_copy.GetSnapshotPath(guidToWstring(guid(0x66000000))), L"");
  // Each GetSnapshotPath logs setting the context to VSS_CTX_ALL, so two lookups give two lines.
  // An id the backend does not hold gives an empty path.
  EXPECT_EQ(log.count("- Calling 'backup_comp->SetContext(VSS_CTX_ALL)'"), 2);
  EXPECT_EQ(log.count("GetSnapshotPath snapshot " + std::string(id.begin(), id.end())), 1);

  // Text that is not a GUID is refused before any deletion is logged.
  EXPECT_FALSE(shadow_copy.deleteSnapshot(L"not-a-guid"));
  EXPECT_EQ(log.count("Deleting snapshot"), 0);
  // lastContext shows the deletion ran under the context set here. Two log lines contain the
  // deletion text for the id.
  shadow_copy.setContext(VSS_CTX_ALL);
  EXPECT_TRUE(shadow_copy.deleteSnapshot(id));
  EXPECT_EQ(backend->lastContext(), VSS_CTX_ALL);
  EXPECT_EQ(log.count("Deleting snapshot " + std::string(id.begin(), id.end())), 2);
  EXPECT_TRUE(backend->snapshots().empty());
  // A second deletion of the same id fails, and lastError keeps kObjectNotFound.
  EXPECT_FALSE(shadow_copy.deleteSnapshot(id));
  EXPECT_EQ(shadow_copy.lastError(), vss::kObjectNotFound);
}

TEST(ShadowCopy, AFailedEnumerationGivesNoPath) {
  vss::FakeScript script;
  vss::SnapshotProp existing;
  existing.snapshotId = guid(0x77000000);
  existing.snapshotDeviceObject = "/shadow/77.vol";
  script.existing = {existing};
  // A failing Next ends the search: no path is given, the failure is logged, and lastError keeps
  // its code.
  script.results["Next"] = vss::kUnexpected;
  ShadowCopy shadow_copy(std::make_shared<vss::FakeSnapshotBackend>(script));
  engine_test::LogWatch log;
  EXPECT_EQ(shadow_copy.GetSnapshotPath(guidToWstring(existing.snapshotId)), L"");
  EXPECT_EQ(log.count("Fail on enum_snapshots->Next(1, &snapshot_prop, &fetched), err = 8000FFFF"), 1);
  EXPECT_EQ(shadow_copy.lastError(), vss::kUnexpected);
}

TEST(VolumeSnapshotText, ListsEveryFieldInOrder) {
  VolumeSnapshot entry;
  entry.id = L"11111111-2222-3333-4444-555555555555";
  entry.set_id = L"set";
  entry.source = L"src";
  entry.original_vol_name = L"D:\\";
  entry.device_name = L"/dev";
  entry.mount_path = L"mnt";
  entry.provider_id = L"prov";
  entry.create_time = vss::FileTimeFromUnix(0);  // the tests run in UTC
  entry.attribute = 0x9;
  entry.error_code = static_cast<int32_t>(0x8004230f);
  // The attribute is shown by its names and the error code as lowercase hex without a prefix.
  EXPECT_EQ(entry.toString(),
            L"Snapshot: {\n- id: '11111111-2222-3333-4444-555555555555'\n- set_id: 'set'\n"
            L"- source: 'src'\n- original_vol_name: 'D:\\'\n- device_name: '/dev'\n"
            L"- mount_path: 'mnt'\n- provider_id: 'prov'\n- create_time: '1970/01/01 00:00:00'\n"
            L"- attribute: ' No_Auto_Release Persistent'\n- error_code: '8004230f'\n }");
}

}  // namespace
