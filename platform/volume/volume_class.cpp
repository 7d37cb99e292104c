#include "platform/volume/volume_class.h"

namespace platform {
namespace {

constexpr const char* kBasicData = "ebd0a0a2-b9e5-4433-87c0-68b6b72699c7";
constexpr const char* kEfiSystem = "c12a7328-f81f-11d2-ba4b-00a0c93ec93b";
constexpr const char* kWindowsRecovery = "de94bba4-06d1-4d40-a16a-bfd50179d6ac";

// The types Windows' partition manager recognises on MBR disks.
constexpr int kFat12 = 0x01;
constexpr int kFat16 = 0x04;
constexpr int kFatHuge = 0x06;
constexpr int kInstallableFileSystem = 0x07;  // NTFS, exFAT
constexpr int kFat32 = 0x0b;
constexpr int kFat32Lba = 0x0c;
constexpr int kFat16Lba = 0x0e;
constexpr int kWindowsRecoveryMbr = 0x27;
// Set on a recognised type when the partition belongs to a fault-tolerant set.
constexpr int kFaultTolerantBit = 0x80;

bool recognisedMbrType(int type) {
  switch (type) {
    case kFat12:
    case kFat16:
    case kFatHuge:
    case kInstallableFileSystem:
    case kFat32:
    case kFat32Lba:
    case kFat16Lba:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool HasVolumeDevice(PartitionTable::Kind kind, const PartitionEntry& partition) {
  if (kind == PartitionTable::kGpt) {
    const std::string& type = partition.typeGuid;
    return type == kBasicData || type == kEfiSystem || type == kWindowsRecovery;
  }
  const int type = partition.mbrType;
  return type == kWindowsRecoveryMbr || recognisedMbrType(type) ||
         recognisedMbrType(type & ~kFaultTolerantBit);
}

}  // namespace platform
