#pragma once

#include <cstdint>
#include <string>

#include "platform/files/contained_path.h"
#include "platform/files/unique_fd.h"

// One name that file placement makes in a folder that is not the agent's own: a hidden name of the
// agent's own bytes, a visible kept name (kept_entry.h), or the visible name its placeholder
// takes; with what tells later what is the agent's under it: a hidden name carries a random part,
// which no one can take beforehand (though a user who may rename in its folder can swap another
// entry under it later, so what stands there is proven by the identity recorded: inode and birth
// time, a mark, a content); and the folder's file system, proven the same across a remount by its
// volume serial (volume_serial.h); device and inode numbers alone are hints only. Its payload in
// the ledger, a framed log record:
//   operation (1 byte: '+' the name is recorded, or recorded anew; '-' struck off)
//   kind (1 byte), then device, file system type, file system id, folder inode, inode, file
//   inode (8 bytes each, little endian)
//   then the drive folder, the folder below it, the name made and the original name, each as
//   its length (2 bytes, little endian) and its bytes
//   then (absent from records written before they were kept) the volume serial, as a text
//   above, the size of the agent's file (8 bytes) and the running task the name was made for
//   (8 bytes, 0 where none is known); a payload without them reads as task 0
//   then (absent from records written before they were kept) what the agent writes in its
//   placeholder, as a text above ("" for the other kinds), and when it was recorded (8 bytes)
//   then (absent from records written before they were kept) the user's entry at the original
//   name when it was recorded (kSetAside, kStandIn; entry_instance.h): its last change and its
//   mount's unique id (8 bytes each), and the boot's id as a text above
//   then (absent from records written before it was kept) whether its wait was said (1 byte)
//   then (absent from records written before it was kept) the birth time (8 bytes)
namespace platform {

enum class LedgerRecordKind : uint8_t {
  // A folder of the agent's own that files copied across file systems are assembled in before
  // they take their names: all it holds is the agent's.
  kStaging = 1,
  // A kept name that stands in for the folder `original` while the agent's file takes its name:
  // it holds first that file, then (swapped) the folder. Earlier versions made it hidden.
  kStandIn = 2,
  // A kept name the user's entry at `original` is set aside under while the agent's file takes its
  // name (where the file system cannot swap): whatever stands under it is the user's. Earlier
  // versions made it hidden.
  kSetAside = 3,
  // The file the agent makes at the visible name `name` where a file system can neither refuse
  // to replace nor link (FAT), for the agent's file to be renamed over. It holds `content`, a
  // random text of the agent's; records written before that was kept name an empty file.
  kPlaceholder = 4,
  // The user's entry once set aside under the kept name `name` stands at `original` again (a sweep
  // gave it back, or its user moved it back) while the task that set it aside may still run: that
  // task sets it aside again rather than replace it, so that what the user did to it meanwhile is
  // never deleted. Nothing is made under the name for it.
  kGivenBack = 5,
};

// The file system an open folder is on, and the folder itself: its device (st_dev), its type and
// id (statfs), which a device number that another mount took over later does not have, the
// folder's inode, and the volume's serial (volume_serial.h; "" where none is known). Numbers are
// hints; the serial proves the volume across a remount.
struct FileSystemIdentity {
  uint64_t device = 0;
  uint64_t fs_type = 0;
  uint64_t fs_id = 0;
  uint64_t folder_inode = 0;
  std::string volume;
};

// The identity of the open folder `folder`: 0 or an errno value.
int FileSystemIdentityOf(int folder, FileSystemIdentity* identity);

// Whether `here` (the folder found now at a record's place) is provably the file system
// `recorded`: by its serial where both tell one; where neither does, by numbers only on a file
// system that keeps them (no FUSE, no FAT). False where nothing proves it.
bool SameFileSystem(const FileSystemIdentity& recorded, const FileSystemIdentity& here);

struct LedgerRecord {
  LedgerRecordKind kind = LedgerRecordKind::kStaging;
  ContainedPath folder;   // the folder the name is in
  std::string name;       // the name made: hidden (the agent's own bytes) or a kept name
  std::string original;   // kStandIn: the name of the folder it stands in for
  FileSystemIdentity place;  // the folder's file system
  uint64_t inode = 0;       // kStaging: the folder made (0 until it is); kStandIn: the folder replaced
  uint64_t file_inode = 0;  // kStandIn: the agent's file meant to take the name `original`
  uint64_t task = 0;        // the running task the name was made for (0: none known)
  uint64_t file_size = 0;   // kStandIn: the size of the agent's file
  bool marked = false;      // the record carries the serial, `file_size` and `task` (written since they are kept)
  std::string content;      // kPlaceholder: what the agent writes in it; "" in records of an empty one
  // When it was recorded (ns since 1970): a placeholder right before it was made, which its file's
  // time is compared with; for the other kinds it orders the records, the oldest dropped first
  // past the ledger's bound. 0: not known.
  uint64_t recorded_ns = 0;
  // kSetAside, kStandIn under an earlier version's hidden name: the user's entry at `original`
  // when it was recorded, with `inode` (0 and "": not known), which proves that entry never moved
  // where its hidden name is not found. kStaging: the mount instance the folder was made on.
  uint64_t entry_changed_ns = 0;
  uint64_t entry_mount = 0;
  std::string boot;
  // Its folder, drive or file system was not there at the last sweep, and that was said: said
  // again only once it was back and went away again. kStaging (whose wait is never said): the
  // folder was said to hold another's entry, which is not said again while it stays.
  bool said_away = false;
  // kStaging: the folder's birth time (ns since 1970) where its file system keeps one: with `inode`,
  // what the folder made is known by, for a number freed is handed on to another entry, which is
  // born later; kStandIn: the agent's file's, with `file_inode`. 0: not kept there, or a record
  // written before it was.
  uint64_t born_ns = 0;
};

// The birth time of the open entry `fd` (ns since 1970), 0 where its file system keeps none.
uint64_t BirthTimeOf(int fd);


// The file in a staging folder that holds the record's `content`, a random text of the agent's
// written when the folder was made: where inode numbers prove nothing (FAT, FUSE), it proves the
// folder under the name the agent's, for no one else can write it there without the right to
// delete that tree anyway.
constexpr char kStagingMarkName[] = "harbrix-staging-mark";

// Whether the open folder `staging` (found under the name of the staging record `record`) holds
// the mark recorded (a record without one: false).
bool StagingMarkHolds(int staging, const LedgerRecord& record);

// Removes the mark from the open folder `staging` (found under the name of the staging record
// `record`) where it holds no more than a part of the content recorded (killed while it was
// written).
void RemovePartMark(int staging, const LedgerRecord& record);

// A new random content for a placeholder: 0 or an errno value.
int NewPlaceholderContent(std::string* content);

// What stands at the name of the placeholder `record` in the open folder `folder`: its content
// proves it on any volume, its time only on the one recorded.
enum class PlaceholderLook {
  // The agent's placeholder still: exactly the content recorded, which no one else writes; or,
  // on the file system recorded, an empty file last changed when the record was written (within kPlaceholderMadeWithinNs after
  // it, or the file system's time grain before it), the agent's killed before it wrote its
  // content there.
  kProven,
  // What a crash may leave of the placeholder, or a user's file: no proof either way. An empty
  // file of another time (FAT keeps local time: a daylight-saving change shifts it by an hour),
  // zeros (a power cut before the content reached the disk), or a part of the content; for a
  // record written before the content was kept, any empty file.
  kUnproven,
  kOther,  // anything else: not the agent's
};
constexpr uint64_t kPlaceholderMadeWithinNs = 10ull * 1000 * 1000 * 1000;
// 0 with *look set, or an errno value (ENOENT: nothing is at the name). A regular file is opened
// once (a link not followed) and looked at through that descriptor only, which goes to *held
// where one is given (left closed when no regular file was opened).
int LookAtPlaceholder(int folder, const LedgerRecord& record, PlaceholderLook* look, UniqueFd* held = nullptr);
// The time now, as LedgerRecord::recorded_ns counts it.
uint64_t RecordTimeNow();

// Whether `name` is one that the agent makes (it starts with kHiddenNamePrefix).
bool IsHiddenName(const std::string& name);
constexpr char kHiddenNamePrefix[] = ".harbrix-restore-";

// The ledger payload that records `record` ('+') or strikes its name off ('-').
std::string EncodeLedgerRecord(const LedgerRecord& record, bool struck);
// The record of a payload and whether it strikes; false for a payload that is not one.
bool DecodeLedgerRecord(const std::string& payload, LedgerRecord* record, bool* struck);

// The key a record is known by in the ledger: its folder and its name.
std::string LedgerRecordKey(const LedgerRecord& record);

}  // namespace platform
