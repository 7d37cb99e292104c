// Writes a few seed inputs for every fuzz target, made by the test builders, into
// <corpus>/<target>/: short fuzzing runs then mutate valid structures instead of starting from
// nothing. The NTFS targets XOR their input over a template, so their seeds are the XOR of the
// template with another valid structure (all zeros: the template itself).
// usage: fuzz_seed_maker <corpus folder>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cbtlib/vss/store_layout.h"
#include "fuzz/ntfs/templates.h"
#include "platform/snapshot/snapshot_record.h"
#include "tests/cbtlib/support/store_fixture.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/proxy/ntlm_test_util.h"

namespace {

using ntfsfuzz::Bytes;
using ntfsfuzz::RecordBuilder;
namespace attr = ntfsfuzz::attr;

// Creates the target's folder first and ignores mkdir's result, so a folder left by an earlier run
// is reused. The file is opened with trunc, so a rerun replaces the seed. The returned stream
// state is false if either the open or the write failed.
bool write(const std::string& corpus, const std::string& target, const std::string& name,
           const Bytes& bytes) {
  const std::string folder = corpus + "/" + target;
  mkdir(folder.c_str(), 0755);
  std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Puts the selector byte in front of the payload. The proxy and store fuzzers read their first
// byte as the selector, so it must come before the payload.
Bytes prefixed(unsigned char selector, const Bytes& rest) {
  Bytes out{selector};
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

// The output has a's length. Positions past the end of b stay zero, and a zero leaves the template
// byte unchanged once the target XORs the input back over it.
Bytes xorOf(const Bytes& a, const Bytes& b) {
  Bytes out(a.size(), 0);
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) out[i] = a[i] ^ b[i];
  return out;
}

// The MFT target's records with record `number` replaced.
Bytes mftRecordsWith(uint64_t number, const Bytes& record) {
  // Only the fuzzed span of the template image is copied, so the result has the length the MFT
  // target XORs over.
  const Bytes& image = ntfsfuzz::MftTemplateImage();
  // Byte offset of the first fuzzed record: the MFT's cluster times the cluster size, plus the
  // first fuzzed record's index times the record size.
  const size_t first = ntfsfuzz::VolumeBuilder::kMftCluster * ntfsfuzz::VolumeBuilder::kClusterSize +
                       ntfsfuzz::kFirstFuzzedRecord * ntfsfuzz::VolumeBuilder::kRecordSize;
  const size_t span = ntfsfuzz::kFuzzedRecords * ntfsfuzz::VolumeBuilder::kRecordSize;
  Bytes records(image.begin() + first, image.begin() + first + span);
  // The record's offset inside the copied span. The number must be at least kFirstFuzzedRecord,
  // and the record must end within the span for the copy to stay in range.
  const size_t at = (number - ntfsfuzz::kFirstFuzzedRecord) * ntfsfuzz::VolumeBuilder::kRecordSize;
  std::copy(record.begin(), record.end(), records.begin() + at);
  return records;
}

bool mftSeeds(const std::string& corpus) {
  const std::string target = "ntfs_mft_record_fuzzer";
  // An empty record copies nothing, so plain is the template slice itself. Its XOR with the
  // template is all zeros, which is why the "template" seed below is written as zeros.
  const Bytes plain = mftRecordsWith(5, {});
  // Record 6 gets a file name attribute and a sparse-flagged non-resident data attribute. The
  // middle run of its run list has no location.
  const Bytes sparse = mftRecordsWith(
      6, RecordBuilder()
             .resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u"a", 1), 1)
             .nonResident(attr::kTypeData, ntfstest::runList({{4, 20}, {12, std::nullopt}, {8, 30}}),
                          24 * 4096, 2, 0, attr::kFlagSparse)
             .build());
  const Bytes nonResident = mftRecordsWith(
      10, RecordBuilder().nonResident(attr::kTypeData, ntfstest::runList({{3, 50}}), 10000, 1).build());
  return write(corpus, target, "template", Bytes(plain.size(), 0)) &&
         write(corpus, target, "sparse_file", xorOf(plain, sparse)) &&
         write(corpus, target, "non_resident_data", xorOf(plain, nonResident));
}

bool indexSeeds(const std::string& corpus) {
  const std::string target = "ntfs_index_block_fuzzer";
  const Bytes base = ntfsfuzz::IndexTemplate();
  // other starts as a copy of the template, so after the block is written at offset 1024, only
  // those bytes are non-zero in the XOR seed.
  Bytes other = base;
  const Bytes block = ntfstest::indexBlock(0, ntfsfuzz::kIndexBlockSize,
                                           {ntfsfuzz::named(11, u"c"), ntfsfuzz::named(12, u"d", 1),
                                            ntfsfuzz::named(13, u"e")});
  std::copy(block.begin(), block.end(), other.begin() + 1024);
  return write(corpus, target, "template", Bytes(base.size(), 0)) &&
         write(corpus, target, "deeper_block", xorOf(base, other));
}

// LZNT1 chunks: a literal then a back-reference repeating it, a stored chunk, and literals
// mixed with short references.
bool lznt1Seeds(const std::string& corpus) {
  const std::string target = "ntfs_lznt1_fuzzer";
  Bytes repeated;
  // Sixteen chunks, each expanding one letter into a full 4096-byte chunk.
  for (int k = 0; k < 16; ++k) {
    // The length field stores the length minus 3, so 4092 means 4095 copied bytes. Together with
    // the one literal, that fills 4096 bytes. The displacement bits are zero, which means an
    // offset of 1, so the letter repeats itself.
    const uint16_t token = static_cast<uint16_t>(4096 - 1 - 3);
    // Header 0xB003: bit 15 marks the chunk compressed, and the size field 3 plus 3 gives 6 bytes.
    // That is two header bytes, then the flag byte 0x02 (item 0 a literal, item 1 a token), the
    // letter, and the two token bytes.
    const Bytes chunk = {0x03, 0xB0, 0x02, static_cast<unsigned char>('A' + k),
                         static_cast<unsigned char>(token), static_cast<unsigned char>(token >> 8)};
    repeated.insert(repeated.end(), chunk.begin(), chunk.end());
  }
  // A zero chunk header ends the LZNT1 stream.
  repeated.insert(repeated.end(), {0, 0});
  // Header 0x3FFF has bit 15 clear, so the chunk is stored. Its size 0xFFF plus 3 is 4098: two
  // header bytes and the 4096 's' bytes that follow.
  Bytes stored = {0xFF, 0x3F};
  stored.insert(stored.end(), 4096, 's');
  // Flag 0x08 makes the fourth item a token. At output position 3, token 0x2006 means displacement
  // 2+1 = 3 and length 6+3 = 9, so "abc" is repeated three times before "def".
  const Bytes mixed = {0x0A, 0xB0, 0x08, 'a', 'b', 'c', 0x06, 0x20, 'd', 'e', 'f', 0x00, 0x00};
  return write(corpus, target, "repeated_letters", repeated) &&
         write(corpus, target, "stored_chunk", stored) && write(corpus, target, "mixed_chunk", mixed);
}

bool storeSeeds(const std::string& corpus) {
  const std::string target = "cbtlib_store_fuzzer";
  // A small raw volume (input selector 0) whose two stores keep, forward and overlay blocks.
  testsupport::TempDir dir;
  constexpr uint64_t kBlock = trevincore::vss::layout::kStoreBlockSize;
  const std::string path = dir.file("volume.img");
  {
    cbtlib_test::SelfStoredVolume volume(path, 16 * kBlock, cbtlib_test::G("11111111-0000-4000-8000-000000000000"), 4);
    // Blocks 1 to 3 get the distinct fill bytes 'b', 'c' and 'd', so a read from the wrong block
    // shows in the data.
    for (uint64_t b = 1; b < 4; ++b) volume.writer().fill(b * kBlock, kBlock, static_cast<unsigned char>('a' + b));
    // Two blocks for store data, filled with 'K'. The target store's descriptor below points at
    // the second of them (kept + kBlock).
    const uint64_t kept = volume.allocate(2);
    volume.writer().fill(kept, 2 * kBlock, 'K');
    const uint32_t overlay = trevincore::vss::layout::kFlagOverlay;
    cbtlib_test::FixtureStore base;
    base.storeId = cbtlib_test::G("5d000000-0000-4000-8000-000000000001");
    base.snapshotId = cbtlib_test::G("5d000000-0000-4000-8000-0000000000a1");
    base.setId = cbtlib_test::G("5d000000-0000-4000-8000-0000000000b1");
    base.sequence = 1;
    base.blockList = cbtlib_test::Descriptor(1 * kBlock, kBlock, kept, 0);
    const Bytes forward = cbtlib_test::Descriptor(2 * kBlock, 3 * kBlock, 0, trevincore::vss::layout::kFlagForwarder);
    base.blockList.insert(base.blockList.end(), forward.begin(), forward.end());
    base.currentBitmap = Bytes{0x00, 0x80};
    // The target store starts as a copy of base, then takes its own identifiers, sequence, block
    // list and bitmaps.
    cbtlib_test::FixtureStore target = base;
    target.storeId = cbtlib_test::G("5d000000-0000-4000-8000-000000000002");
    target.snapshotId = cbtlib_test::G("5d000000-0000-4000-8000-0000000000a2");
    target.setId = cbtlib_test::G("5d000000-0000-4000-8000-0000000000b2");
    target.sequence = 2;
    target.blockList = cbtlib_test::Descriptor(3 * kBlock, 0, kept + kBlock, overlay, 0x0000FF00);
    target.currentBitmap = Bytes{0x00, 0xC0};
    target.previousBitmap = Bytes{0x00, 0x80};
    volume.build({base, target});
  }
  const std::string image = testsupport::readFile(path);
  // Well-formed catalogs of one to three stores (selector 3): counts, sizes and descriptors.
  Bytes stores = {0x03, 0x01, 0x30, 0x02, 0x01, 0x00, 0x04};
  // Appends four descriptors of four bytes each after the seven header bytes.
  for (int d = 0; d < 4; ++d) {
    stores.insert(stores.end(), {static_cast<unsigned char>(4 * d), static_cast<unsigned char>(d + 1),
                                 static_cast<unsigned char>(d), static_cast<unsigned char>(d & 2)});
  }
  Bytes three = {0x03, 0x02, 0x40, 0x02, 0x01, 0x01, 0x08};
  // Same layout with eight descriptors. The last byte of each cycles through 2, 1, 0 as d % 3 goes
  // 0, 1, 2.
  for (int d = 0; d < 8; ++d) {
    three.insert(three.end(), {static_cast<unsigned char>(8 * d), 0x01, static_cast<unsigned char>(d),
                               static_cast<unsigned char>(d % 3 == 0 ? 2 : d % 3 == 1 ? 1 : 0)});
  }
  // Chained store blocks (selector 1): block 1 -> 2 -> 3.
  const Bytes chain = {0x01, 0x02, 0x03, 0x00};
  // The whole image goes out behind selector 0, so the fuzzer treats it as a raw volume.
  return write(corpus, target, "small_volume", prefixed(0x00, Bytes(image.begin(), image.end()))) &&
         write(corpus, target, "two_stores", stores) && write(corpus, target, "three_stores", three) &&
         write(corpus, target, "block_chain", chain);
}

bool proxySeeds(const std::string& corpus) {
  const std::string target = "proxy_answer_fuzzer";
  const Bytes challenge = ntlm_test::Challenge(0, 0x05, {0x02, 0x00, 0x06, 0x00, 'd', 0, 'o', 0, 'm', 0,
                                                         0x00, 0x00, 0x00, 0x00});
  const std::string connected = "HTTP/1.1 200 Connection established\r\n\r\n";
  const std::string basic =
      "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"p\"\r\n"
      "Content-Length: 5\r\n\r\nhello" + connected;
  const std::string ntlm = "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM " +
                           ntlm_test::ToBase64(challenge) + "\r\nContent-Length: 0\r\n\r\n" + connected;
  // The selectors follow the fuzzer's switch on selector % 4. 0x00 is a plain CONNECT answer with
  // method 0. 0x04 also lands in case 0, but bit 2 gives method 1. 0x01 is the NTLM stream with
  // method 2. 0x02 has the harness wrap the raw challenge into a 407. 0x03 feeds it to the direct
  // readers.
  return write(corpus, target, "connected", prefixed(0x00, text(connected))) &&
         write(corpus, target, "basic", prefixed(0x04, text(basic))) &&
         write(corpus, target, "ntlm_stream", prefixed(0x01, text(ntlm))) &&
         write(corpus, target, "ntlm_challenge", prefixed(0x02, challenge)) &&
         write(corpus, target, "challenge_direct", prefixed(0x03, challenge));
}

// A description with every key, one with disks only, and one refused for its nesting.
bool machineDescriptionSeeds(const std::string& corpus) {
  const std::string target = "machine_description_fuzzer";
  const std::string full = R"({"disks": [{"path": "/images/disk0.raw", "removable": false,
            "partitions": [{"number": 3, "mount_paths": ["C:\\"]},
                           {"number": 4, "mount_paths": ["C:\\data\\", "E:\\"]}]},
           {"path": "/dev/sdb"}],
 "drives": {"C": "/srv/drive-c", "E": "/srv/drive-c/data"},
 "shadow_storage_max_bytes": 21474836480,
 "system_drive": "C"}
)";
  // Twenty opening brackets, then twenty closing ones: well-formed JSON that is nested deeply.
  const std::string deep = "{\"disks\": " + std::string(20, '[') + std::string(20, ']') + "}";
  return write(corpus, target, "every_key", text(full)) &&
         write(corpus, target, "paths_only", text(R"({"disks": [{"path": "/a.img"}, {"path": "/b.img"}]})")) &&
         write(corpus, target, "too_deep", text(deep));
}

// Records as the provider writes them: a clone, and a copy with attributes.
bool snapshotRecordSeeds(const std::string& corpus) {
  const std::string target = "snapshot_record_fuzzer";
  platform::SnapshotRecord record;
  record.id = "0b7d2c1e-5a4f-4e3d-9c2b-1a0f9e8d7c6b";
  record.setId = "6a1f0e2d-3c4b-4a59-8f7e-0d1c2b3a4958";
  record.sourceVolume = "\\\\?\\Volume{4f3e2d1c-0b9a-4876-a5f4-e3d2c1b0a998}\\";
  // The device path is built from the id, so the file name and the record agree.
  record.devicePath = "/var/lib/HarbrixAgent/shadow/" + record.id + ".vol";
  record.creationTime = 1765700000;
  record.method = platform::SnapshotRecord::kClone;
  platform::SnapshotRecord copy = record;
  copy.attributes = 25;
  copy.method = platform::SnapshotRecord::kCopy;
  return write(corpus, target, "clone", text(platform::SnapshotRecordToJson(record))) &&
         write(corpus, target, "copy", text(platform::SnapshotRecordToJson(copy)));
}

}  // namespace

int main(int argc, char** argv) {
  // Exits with 2 on wrong usage, before anything is written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string corpus = argv[1];
  // mkdir's result is ignored. If the folder cannot be made, that shows up as the first write
  // failing.
  mkdir(corpus.c_str(), 0755);
  // The || chain stops at the first group that fails, so targets after it get no seeds, and the
  // process exits with 1.
  if (!mftSeeds(corpus) || !indexSeeds(corpus) || !lznt1Seeds(corpus) || !storeSeeds(corpus) ||
      !proxySeeds(corpus) || !machineDescriptionSeeds(corpus) || !snapshotRecordSeeds(corpus)) {
    std::fprintf(stderr, "could not write the seeds under %s\n", corpus.c_str());
    return 1;
  }
  return 0;
}
