#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Disk images with real partition tables and file systems, made with sgdisk/sfdisk, mkfs.vfat
// and mkntfs, for the volume tests, benchmarks and the demo.
//
// The GPT disk: 1 EFI system partition (FAT32, label "ESP"), 2 Microsoft reserved, 3 and 4
// basic data with NTFS (labels "System" and "Data"), 5 basic data left unformatted.
// The MBR disk (signature 0x4d42a001): 1 active primary NTFS ("Boot"), 2 primary FAT16
// ("SMALL"), 3 extended, holding 5 and 6, logical NTFS ("LogA", "LogB").

constexpr uint64_t kImageMiB = 1024 * 1024;
constexpr uint32_t kMbrTestSignature = 0x4d42a001u;

// Makes the disk at `path`; false (with the reason in *error) when a tool is missing or fails.
bool makeGptTestDisk(const std::string& path, std::string* error);
bool makeMbrTestDisk(const std::string& path, std::string* error);

// Makes a file system of `bytes` in a scratch file beside `disk` and copies it into the disk
// at `offset`. type: "ntfs", "fat16", "fat32". False when the tool fails.
bool formatPartition(const std::string& disk, uint64_t offset, uint64_t bytes,
                     const std::string& type, const std::string& label);

// The tools the images need (sgdisk, sfdisk, mkfs.vfat, mkntfs) are all installed.
bool haveDiskTools();

}  // namespace testsupport
