// Writer records: building them from metadata, choosing components, their text form, and the
// small conversions the snapshot code shares.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/snapshot/fake/fake_snapshot_backend.h"
#include "platform/volume/volume_name.h"
#include "tests/support/file_text.h"
#include "tests/support/ntfs_disk.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/engine_log.h"
#include "warden/engine/snapshot/vss_volume_names.h"
#include "warden/log/text_convert.h"
#include "warden/engine/snapshot/vss_guid_text.h"
#include "warden/engine/snapshot/vss_text.h"
#include "warden/engine/snapshot/vss_writer_record.h"

namespace {

namespace vss = platform::vss;

// kInSet is the one volume passed as the set; kOutside never is.
const std::wstring kInSet = L"\\\\?\\Volume{0a0a0a0a-0000-4000-8000-00000000000a}\\";
const std::wstring kOutside = L"\\\\?\\Volume{0c0c0c0c-0000-4000-8000-00000000000c}\\";

// A test description of one component: its backslash path, whether it is selectable, and its
// volumes.
struct Component {
  std::wstring fullPath;
  bool selectable;
  std::vector<std::wstring> volumes;
};

// The name is the text after the last backslash: "\P\Q" gives "Q", and "\P" gives "P", since rfind
// returns 0.
WriterRecord writerOf(const std::vector<Component>& components) {
  WriterRecord writer;
  writer.m_name = L"W";
  for (const Component& c : components) {
    ComponentRecord record;
    record.m_name = c.fullPath.substr(c.fullPath.rfind(L'\\') + 1);
    record.m_full_path = c.fullPath;
    record.m_selectable = c.selectable;
    record.m_involved_volumes = c.volumes;
    writer.m_components.push_back(record);
  }
  // A component is top level when no other component is its ancestor. Because "\P" alone comes out
  // top level, isAncestor must not count a component as its own ancestor.
  for (ComponentRecord& c : writer.m_components) {
    c.m_top_level = true;
    for (const ComponentRecord& other : writer.m_components) {
      if (isAncestor(other, c)) c.m_top_level = false;
    }
  }
  return writer;
}

// The three vectors hold one expected value per component, in the order given.
struct ChoiceCase {
  const char* name;
  std::vector<Component> components;
  std::vector<bool> topLevel;
  std::vector<bool> excluded;
  std::vector<bool> included;
  bool writerExcluded;
};

TEST(WriterChoice, PartCases) {
  // A child under an includable parent is not included itself, and a child outside the set
  // excludes its parent and the writer. "\PQ" is no descendant of "\P", so ancestry needs a
  // backslash boundary. A non-selectable top-level component outside the set excludes the writer
  // even beside an includable one, which then stays neither excluded nor included. A component
  // with no volumes is included, and one with any volume outside the set is excluded.
  const ChoiceCase cases[] = {
      {"\\P with \\P\\Q, both includable",
       {{L"\\P", true, {kInSet}}, {L"\\P\\Q", true, {kInSet}}},
       {true, false}, {false, false}, {true, false}, false},
      {"\\P with \\P\\Q outside the set",
       {{L"\\P", true, {kInSet}}, {L"\\P\\Q", true, {kOutside}}},
       {true, false}, {true, true}, {false, false}, true},
      {"\\P with \\PQ",
       {{L"\\P", true, {kInSet}}, {L"\\PQ", true, {kInSet}}},
       {true, true}, {false, false}, {true, true}, false},
      {"a top-level non-selectable excluded component",
       {{L"\\P", false, {kOutside}}},
       {true}, {true}, {false}, true},
      {"a top-level non-selectable excluded component beside an includable one",
       {{L"\\A", false, {kOutside}}, {L"\\B", true, {kInSet}}},
       {true, true}, {true, false}, {false, false}, true},
      {"no files", {{L"\\P", false, {}}}, {true}, {false}, {true}, false},
      {"a volume outside the set", {{L"\\P", true, {kInSet, kOutside}}}, {true}, {true}, {false},
       true},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<WriterRecord> writers = {writerOf(c.components)};
    chooseWriterComponents(writers, {kInSet});
    const auto& components = writers[0].m_components;
    for (size_t i = 0; i < components.size(); ++i) {
      EXPECT_EQ(components[i].m_top_level, c.topLevel[i]) << i;
      EXPECT_EQ(components[i].m_excluded, c.excluded[i]) << i;
      EXPECT_EQ(components[i].m_explicitly_included, c.included[i]) << i;
    }
    EXPECT_EQ(writers[0].m_excluded, c.writerExcluded);
  }
}

// The exclusion reasons are logged for the child, for its parent through the excluded descendant,
// and for the writer.
TEST(WriterChoice, ExclusionsAreLogged) {
  engine_test::LogWatch log;
  std::vector<WriterRecord> writers = {
      writerOf({{L"\\P", true, {kInSet}}, {L"\\P\\Q", true, {kOutside}}})};
  chooseWriterComponents(writers, {kInSet});
  const std::string outside(kOutside.begin(), kOutside.end());
  EXPECT_EQ(log.count("component 'Q' is excluded from snapshot, because its involved volume '" +
                      outside + "' is not in snapshot set"), 1);
  EXPECT_EQ(log.count("component 'P' is excluded from snapshot, because it has excluded "
                      "descendent 'Q'"), 1);
  EXPECT_EQ(log.count("The writer 'W' does not contain any components that can be included, "
                      "excluded it"), 1);
}

// The root is a non-selectable database component with an empty logical path. Its database files
// include an environment reference plus "D:\elsewhere", and its log file repeats the first
// reference, which must not add a second volume. The child "Logs" sits under logical path "Db" and
// has no files.
vss::FakeWriter metadataWriter() {
  vss::FakeWriter w;
  w.identity.name = "Db Writer";
  vss::ParseGuid("aaaaaaaa-0000-4000-8000-000000000001", &w.identity.instanceId);
  vss::ParseGuid("bbbbbbbb-0000-4000-8000-000000000002", &w.identity.writerId);
  vss::FakeComponent root;
  root.name = "Db";
  root.logicalPath = "";
  root.type = vss::kComponentDatabase;
  root.selectable = false;
  root.databaseFiles = {"%HARBRIX_TEST_DATA%\\db", "D:\\elsewhere"};
  root.logFiles = {"%HARBRIX_TEST_DATA%\\db"};
  vss::FakeComponent child;
  child.name = "Logs";
  child.logicalPath = "Db";
  child.caption = "the logs";
  child.notifyOnBackupComplete = true;
  w.components = {root, child};
  return w;
}

TEST(WriterRecordBuild, ReadsIdentityComponentsAndVolumes) {
  // Sets the variable the root's file paths refer to, so they expand to "C:\data\db".
  setenv("HARBRIX_TEST_DATA", "C:\\data", 1);
  vss::FakeScript script;
  script.writers = {metadataWriter()};
  vss::FakeSnapshotBackend backend(script);
  std::unique_ptr<vss::BackupComponents> session;
  ASSERT_EQ(backend.CreateBackupComponents(&session), vss::kOk);
  vss::Guid instance;
  std::unique_ptr<vss::WriterMetadata> metadata;
  // Metadata for writer index 0, read from a session the fake creates.
  ASSERT_EQ(session->GetWriterMetadata(0, &instance, &metadata), vss::kOk);

  engine_test::LogWatch log;
  WriterRecord writer;
  ASSERT_TRUE(buildWriterRecord(*metadata, &writer));
  EXPECT_EQ(writer.m_name, L"Db Writer");
  EXPECT_EQ(writer.m_instance_id, L"aaaaaaaa-0000-4000-8000-000000000001");
  EXPECT_EQ(writer.m_writer_id, L"bbbbbbbb-0000-4000-8000-000000000002");
  ASSERT_EQ(writer.m_components.size(), 2u);
  const ComponentRecord& root = writer.m_components[0];
  // The full path joins "\", the logical path and the name: an empty logical path gives "\Db", and
  // "Db" plus "Logs" gives "\Db\Logs".
  EXPECT_EQ(root.m_full_path, L"\\Db");
  EXPECT_TRUE(root.m_top_level);
  EXPECT_EQ(root.m_parent_writer, L"Db Writer");
  // Paths on no volume stand for themselves, expanded and with a trailing backslash, once each.
  EXPECT_EQ(root.m_involved_volumes,
            (std::vector<std::wstring>{L"C:\\data\\db\\", L"D:\\elsewhere\\"}));
  const ComponentRecord& child = writer.m_components[1];
  EXPECT_EQ(child.m_full_path, L"\\Db\\Logs");
  EXPECT_FALSE(child.m_top_level);
  // The child names no files, so it has no volumes.
  EXPECT_TRUE(child.m_involved_volumes.empty());
  EXPECT_EQ(log.count("Get component count = 2"), 1);

  // Only the text up to the child's entry is compared. Flags print as Yes or No, and each volume
  // is printed on its own line after two tabs.
  const std::wstring text = writerRecordText(writer);
  EXPECT_EQ(text.substr(0, text.find(L"\t- name: Logs")),
            L"- Writer name: Db Writer\n- Writer id: bbbbbbbb-0000-4000-8000-000000000002\n"
            L"- Writer instance id: aaaaaaaa-0000-4000-8000-000000000001\n- Components: \n"
            L"\t- name: Db\n\t - parent writer: Db Writer\n\t - type: 1\n\t - logical path: \n"
            L"\t - full path: \\Db\n\t - caption: \n\t - is top level: Yes\n"
            L"\t - is selectable: No\n\t - is explicity included: No\n\t - is excluded: No\n"
            L"\t - notify on backup complete: No\n\t - involved volumes: \n"
            L"\t\tC:\\data\\db\\\n\t\tD:\\elsewhere\\\n");
  unsetenv("HARBRIX_TEST_DATA");
}

TEST(WriterRecordBuild, AComponentWithoutInformationKeepsOnlyItsWriter) {
  vss::FakeScript script;
  script.writers = {metadataWriter()};
  // When the component's information cannot be read, the component is still appended with only its
  // parent writer set, and the build still succeeds.
  script.writers[0].components[1].infoResult = vss::kUnexpected;
  script.writers[0].components[1].databaseFiles = {"C:\\x"};
  vss::FakeSnapshotBackend backend(script);
  std::unique_ptr<vss::BackupComponents> session;
  ASSERT_EQ(backend.CreateBackupComponents(&session), vss::kOk);
  vss::Guid instance;
  std::unique_ptr<vss::WriterMetadata> metadata;
  ASSERT_EQ(session->GetWriterMetadata(0, &instance, &metadata), vss::kOk);
  engine_test::LogWatch log;
  WriterRecord writer;
  EXPECT_TRUE(buildWriterRecord(*metadata, &writer));
  ASSERT_EQ(writer.m_components.size(), 2u);
  const ComponentRecord& broken = writer.m_components[1];
  EXPECT_EQ(broken.m_parent_writer, L"Db Writer");
  EXPECT_TRUE(broken.m_name.empty());
  EXPECT_TRUE(broken.m_full_path.empty());
  EXPECT_TRUE(broken.m_involved_volumes.empty());
  EXPECT_EQ(log.count("Failed to get writer component info, err = 8000FFFF"), 1);
}

TEST(WriterRecordBuild, FailedCallsKeepWhatWasRead) {
  using HResultField = vss::HResult vss::FakeWriter::*;
  const struct {
    const char* line;
    HResultField field;
    bool named;
  } cases[] = {
      {"Failed to get writer identy, err = 8000FFFF", &vss::FakeWriter::identityResult, false},
      {"Failed to get writer counts, err = 8000FFFF", &vss::FakeWriter::countsResult, true},
      {"Failed to get writer component, err = 8000FFFF", &vss::FakeWriter::componentResult, true},
  };
  // Each failure makes the build return false with no components. The name survives only when the
  // identity was read before the failing call.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    vss::FakeScript script;
    script.writers = {metadataWriter()};
    script.writers[0].*c.field = vss::kUnexpected;
    vss::FakeSnapshotBackend backend(script);
    std::unique_ptr<vss::BackupComponents> session;
    ASSERT_EQ(backend.CreateBackupComponents(&session), vss::kOk);
    vss::Guid instance;
    std::unique_ptr<vss::WriterMetadata> metadata;
    ASSERT_EQ(session->GetWriterMetadata(0, &instance, &metadata), vss::kOk);
    engine_test::LogWatch log;
    WriterRecord writer;
    EXPECT_FALSE(buildWriterRecord(*metadata, &writer));
    EXPECT_EQ(log.count(c.line), 1);
    EXPECT_EQ(writer.m_name.empty(), !c.named);
    EXPECT_TRUE(writer.m_components.empty());
  }
}

TEST(VssVolumeNames, PathsAndDisplayNamesComeFromTheMachineDescription) {
  // Skipped on machines without the NTFS disk tools.
  if (!testsupport::HaveNtfsDiskTools()) GTEST_SKIP() << "mkntfs, ntfscp or sfdisk missing";
  testsupport::TempDir dir;
  std::string why;
  // Two partitions of 8 << 20 bytes, 8 MiB each.
  auto disk = testsupport::NtfsDisk::Make(dir.path(), {{8 << 20, 4096}, {8 << 20, 4096}}, &why);
  ASSERT_TRUE(disk) << why;
  // Partition 1 is mounted at "C:\", and partition 2 at both "C:\data" and "E:\". WARDEN_MACHINE
  // points at this description for the scope of machine.
  ASSERT_TRUE(testsupport::writeFile(
      dir.file("machine.json"),
      "{\"disks\": [{\"path\": \"" + disk->path() +
          "\", \"partitions\": [{\"number\": 1, \"mount_paths\": [\"C:\\\\\"]}, "
          "{\"number\": 2, \"mount_paths\": [\"C:\\\\data\", \"E:\\\\\"]}]}]}\n"));
  testsupport::ScopedEnv machine("WARDEN_MACHINE", dir.file("machine.json"));
  // The expected volume names are built from the disk signature and each partition's offset.
  const std::wstring system = utf8ToWide(platform::MbrVolumeName(disk->signature(), disk->offset(0)));
  const std::wstring data = utf8ToWide(platform::MbrVolumeName(disk->signature(), disk->offset(1)));

  EXPECT_EQ(volumeNameOfPath(L"C:\\Windows\\"), system);
  // "c:\DATA\db\" matches both "C:\" and "C:\data" regardless of case, and the longer mount path
  // decides.
  EXPECT_EQ(volumeNameOfPath(L"c:\\DATA\\db\\"), data);  // the longest mount path wins
  EXPECT_EQ(volumeNameOfPath(L"E:\\"), data);
  EXPECT_EQ(volumeNameOfPath(L"Z:\\x\\"), L"");
  // The data volume is displayed as "C:\data\", not "E:\", with a trailing backslash.
  EXPECT_EQ(volumeDisplayName(data), L"C:\\data\\");
  EXPECT_EQ(volumeDisplayName(system), L"C:\\");
  engine_test::LogWatch log;
  // An unknown volume gives an empty name and one logged failure.
  EXPECT_EQ(volumeDisplayName(L"\\\\?\\Volume{00000000-0000-4000-8000-000000000000}\\"), L"");
  EXPECT_EQ(log.count("Fail to get volume display name from path"), 1);

  // A writer's files on C:\data lie on the data volume, which the set holds.
  std::vector<WriterRecord> writers = {writerOf({{L"\\Db", true, {volumeNameOfPath(L"C:\\data\\db\\")}}})};
  chooseWriterComponents(writers, {data});
  EXPECT_TRUE(writers[0].m_components[0].m_explicitly_included);
}

TEST(VssText, Conversions) {
  // Each name is written with a leading space, and 0 still yields one name.
  EXPECT_EQ(attributeNames(0x9), L" No_Auto_Release Persistent");
  EXPECT_EQ(attributeNames(0), L" Auto_Release");
  EXPECT_EQ(attributeNames(0xf0035),
            L" Transportable Auto_Release Persistent Client_accessible Hardware No_Writers "
            L"Imported Plex Differential");
  // A backslash is added only when the text does not already end in one, so the empty string
  // becomes "\".
  EXPECT_EQ(addTrailingBackslash(L""), L"\\");
  EXPECT_EQ(addTrailingBackslash(L"C:\\"), L"C:\\");
  EXPECT_EQ(addTrailingBackslash(L"C:\\a"), L"C:\\a\\");
  // Formats as year/month/day hour:minute:second, read in the UTC the tests run in.
  EXPECT_EQ(localTimeText(vss::FileTimeFromUnix(1700000000)), L"2023/11/14 22:13:20");

  vss::Guid guid;
  // Parsing ignores case and printing uses lower case. The fourth group "8293" fills data4[0] with
  // 0x82 and data4[1] with 0x93.
  EXPECT_TRUE(wstringToGuid(L"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", &guid));
  EXPECT_EQ(guidToWstring(guid), L"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  EXPECT_EQ(guid.data1, 0x0a1b2c3du);
  EXPECT_EQ(guid.data4[0], 0x82);
  // Braces, missing dashes, a non-hex digit and an empty string are each refused; the size printed
  // on failure tells them apart.
  for (const wchar_t* bad : {L"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}", L"0a1b2c3d4e5f60718293a4b5c6d7e8f9",
                             L"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg", L""}) {
    EXPECT_FALSE(wstringToGuid(bad, &guid)) << std::wstring(bad).size();
  }
}

TEST(VssText, EnvironmentExpansion) {
  setenv("HARBRIX_TEST_DATA", "C:\\data", 1);
  unsetenv("HARBRIX_TEST_UNSET");
  // capacity limits the output. "no variables" has 12 characters and expands with capacity 13 but
  // fails with 12, so one slot beyond the text is needed.
  struct Case {
    const wchar_t* in;
    size_t capacity;
    bool ok;
    const wchar_t* out;
  } cases[] = {
      {L"%HARBRIX_TEST_DATA%\\db", 260, true, L"C:\\data\\db"},
      {L"%HARBRIX_TEST_UNSET%\\db", 260, true, L"%HARBRIX_TEST_UNSET%\\db"},
      {L"50% of %HARBRIX_TEST_DATA%", 260, true, L"50% of C:\\data"},
      {L"%%HARBRIX_TEST_DATA%", 260, true, L"%C:\\data"},
      {L"no variables", 13, true, L"no variables"},
      {L"no variables", 12, false, L""},
  };
  for (const Case& c : cases) {
    std::wstring out;
    // On failure only the result is checked, not out.
    EXPECT_EQ(expandEnvironmentStrings(c.in, c.capacity, &out), c.ok) << c.capacity;
    if (c.ok) {
      EXPECT_EQ(out, c.out);
    }
  }
  unsetenv("HARBRIX_TEST_DATA");
}

}  // namespace
