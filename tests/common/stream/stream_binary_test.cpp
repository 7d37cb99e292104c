// File regions inside messages: their bytes, where received files land, digests, failures.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "common/stream/memory_port.h"
#include "common/stream/stream_file.h"
#include "common/stream/stream.h"
#include "tests/common/stream/stream_test_util.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

using stream_test::Bytes;
using stream_test::Hex;
using testsupport::TempDir;
using testsupport::readFile;
using testsupport::writeFile;

// Expected lowercase hex digests of the three bytes "abc". The BinaryEx cases write "abc" to the
// source and compare the send_hash carried on the wire against these.
const char kMd5OfAbc[] = "900150983cd24fb0d6963f7d28e17f72";
const char kSha256OfAbc[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
// 43, "binary", a 3-byte binary "abc", "send_hash" and the head of its string value.
const char kBinaryExHead[] =
    "43 10 00 06 62 69 6E 61 72 79 30 00 00 00 00 00 00 00 03 61 62 63"
    " 10 00 09 73 65 6E 64 5F 68 61 73 68";

// Wraps a plain binary region in a PObject. When sending, path, offset and length pick the file
// bytes to send. When it is the receive target, they say where incoming bytes are written.
PObject Region(const std::string& path, uint64_t offset, uint64_t length) {
  PObject::binary_type b;
  b.path = path;
  b.offset = offset;
  b.length = length;
  PObject v;
  v = b;
  return v;
}

// Builds a binary_ex value with no offset set. An empty algorithm leaves the choice to the
// stream's default hash algorithm, as the cases below show.
PObject RegionEx(const std::string& path, uint64_t length, const std::string& algorithm) {
  PObject::binary_ex_type b;
  b.path = path;
  b.length = length;
  b.hash_algorithm = algorithm;
  PObject v;
  v = b;
  return v;
}

// Appends the send_hash member's string value to kBinaryExHead: a two-byte length "00 nn", the
// hash bytes, then the 40 end byte. A 32-character MD5 hex gives "10 00 20 ..."; an empty hash
// gives "10 00 00 40". The single char cast holds sizes up to 255, which covers the digests used
// here.
std::string BinaryExWithHash(const std::string& hash) {
  return Bytes(kBinaryExHead) + Bytes("10 00") + static_cast<char>(hash.size()) + hash + Bytes("40");
}

// Runs one Recv over an in-memory copy of the bytes and returns its code. When left is given, it
// gets the count of input bytes Recv did not consume.
int Receive(PStream& stream, const std::string& bytes, PObject& out, size_t* left = nullptr) {
  MemoryPort port(bytes);
  const int rc = stream.Recv(port, out);
  if (left != nullptr) *left = port.remaining();
  return rc;
}

// Each test gets a scratch directory holding the source file "abcdef" and a separate incoming
// directory. Entry counts on incoming_ therefore see only files the receiver made.
class StreamBinary : public ::testing::Test {
 protected:
  void SetUp() override { writeFile(source_, "abcdef"); }

  TempDir dir_;
  TempDir incoming_;
  // Initialized after dir_ because members are built in declaration order, so dir_ exists when its
  // file() is called.
  std::string source_ = dir_.file("source");
};

// Offset 1 and length 3 select "bcd" from "abcdef". The wire carries tag 30, an eight-byte
// big-endian length of 3 and "62 63 64". The offset is not sent.
TEST_F(StreamBinary, ABinarySendsItsLengthAndItsBytesButNotItsOffset) {
  MemoryPort port;
  PStream stream;
  ASSERT_EQ(PStream::ERR_OK, stream.Send(port, Region(source_, 1, 3)));
  EXPECT_EQ("30 00 00 00 00 00 00 00 03 62 63 64", Hex(port.output()));
}

TEST_F(StreamBinary, ABinaryExCarriesTheDigestOfTheBytesSent) {
  // Shrinks the source to "abc" so a 3-byte region matches the constant digests.
  writeFile(source_, "abc");
  struct Case {
    const char* algorithm;
    const char* default_algorithm;
    std::string hash;
  };
  // The value's own algorithm wins over the stream default, as the third case shows. Either one
  // alone is used. With neither, an empty send_hash string still goes out.
  const Case cases[] = {
      {"md5", "", kMd5OfAbc},
      {"", "sha256", kSha256OfAbc},
      {"md5", "sha256", kMd5OfAbc},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.algorithm) + "/" + c.default_algorithm);
    MemoryPort port;
    PStream stream;
    // Set on every fresh stream, the empty default included, so no case inherits another's
    // setting.
    stream.SetDefaultHashAlgorithm(c.default_algorithm);
    ASSERT_EQ(PStream::ERR_OK, stream.Send(port, RegionEx(source_, 3, c.algorithm)));
    EXPECT_EQ(Hex(BinaryExWithHash(c.hash)), Hex(port.output()));
  }
}

TEST_F(StreamBinary, AReceivedBinaryExIsStoredAndDigestedOnArrival) {
  PStream stream;
  // Received files are named from this prefix plus a dash and eight characters, as the naming test
  // below checks.
  stream.SetDefaultRecvLocation(incoming_.file("in"));
  stream.SetDefaultHashAlgorithm("md5");
  PObject out;
  // The message carries the sender's digest, and the receiver, set to md5, computes its own over
  // the bytes it stored.
  ASSERT_EQ(PStream::ERR_OK, Receive(stream, BinaryExWithHash(kMd5OfAbc), out));
  ASSERT_TRUE(out.isBinaryEx());
  const PObject::binary_ex_type& got = out.asBinaryEx();
  EXPECT_EQ("abc", readFile(got.path));
  EXPECT_EQ(3u, got.length);
  EXPECT_EQ(kMd5OfAbc, got.send_hash);
  // recv_hash is computed locally, so matching send_hash shows the stored file holds the bytes the
  // sender digested.
  EXPECT_EQ(kMd5OfAbc, got.recv_hash);
  EXPECT_EQ("md5", got.hash_algorithm);

  // Without a digest name the receiver takes none.
  PStream plain;
  // This stream has no default hash algorithm, and the message's hash is empty.
  plain.SetDefaultRecvLocation(incoming_.file("in"));
  PObject bare;
  ASSERT_EQ(PStream::ERR_OK, Receive(plain, BinaryExWithHash(""), bare));
  EXPECT_EQ("", bare.asBinaryEx().send_hash);
  EXPECT_EQ("", bare.asBinaryEx().recv_hash);
}

TEST_F(StreamBinary, ReceivedFilesGetFreshPrivateNamesUnderTheReceiveLocation) {
  PStream stream;
  stream.SetDefaultRecvLocation(incoming_.file("in"));
  // umask 0 makes the 0600 check below show the mode the receiver itself requests, not one
  // narrowed by the process mask. The codes are kept and the mask restored before any ASSERT can
  // return early.
  const mode_t old_mask = ::umask(0);
  PObject first, second;
  const int rc1 = Receive(stream, Bytes("30 00 00 00 00 00 00 00 03 61 62 63"), first);
  // A zero-length binary still gets its own file.
  const int rc2 = Receive(stream, Bytes("30 00 00 00 00 00 00 00 00"), second);
  ::umask(old_mask);
  ASSERT_EQ(PStream::ERR_OK, rc1);
  ASSERT_EQ(PStream::ERR_OK, rc2);
  // Names must be the receive prefix, a dash and exactly eight characters from letters, digits,
  // '_' and '-'.
  const std::regex name("^" + incoming_.file("in") + "-[0-9A-Za-z_-]{8}$");
  for (const PObject* v : {&first, &second}) {
    const PObject::binary_type& b = v->asBinary();
    EXPECT_TRUE(std::regex_match(b.path, name)) << b.path;
    struct stat st{};
    // lstat rather than stat, so a symbolic link at the path would fail the regular-file check
    // instead of being followed.
    ASSERT_EQ(0, ::lstat(b.path.c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(0600u, st.st_mode & 0777);
  }
  EXPECT_NE(first.asBinary().path, second.asBinary().path);
  EXPECT_EQ("abc", readFile(first.asBinary().path));
  // The offset records where writing stopped: 3 after "abc".
  EXPECT_EQ(3u, first.asBinary().offset);
  EXPECT_EQ(3u, first.asBinary().length);
  EXPECT_EQ("", readFile(second.asBinary().path));  // created also for no bytes
}

TEST_F(StreamBinary, WithoutAReceiveLocationOrInDiscardTheBytesAreDrained) {
  // An array holding a 4-byte binary and then the integer 9. Reading the 9 afterwards proves the
  // four drained bytes were consumed and parsing resumed in the right place.
  const std::string message = Bytes("41 30 00 00 00 00 00 00 00 04 77 78 79 7A 01 01 09 40");
  const std::filesystem::path previous = std::filesystem::current_path();
  // The working directory is moved into incoming_, so a file made under an empty or relative name
  // would also raise the entry count checked below. It is restored before the assertions.
  std::filesystem::current_path(incoming_.path());
  PStream no_location;
  PObject drained;
  const int rc = Receive(no_location, message, drained);

  PStream discarding;
  discarding.SetDefaultRecvLocation(incoming_.file("in"));
  MemoryPort port(message);
  PObject discarded;
  // Discard reads the whole message but keeps no file, even though a receive location is set.
  const int discard_rc = discarding.Discard(port, discarded);
  std::filesystem::current_path(previous);

  ASSERT_EQ(PStream::ERR_OK, rc);
  ASSERT_EQ(PStream::ERR_OK, discard_rc);
  EXPECT_EQ(0u, stream_test::CountEntries(incoming_.path()));
  EXPECT_EQ("", drained[size_t{0}].asBinary().path);
  EXPECT_EQ(0u, drained[size_t{0}].asBinary().length);
  EXPECT_EQ(9u, drained[size_t{1}].asInteger());
  // Discarded binaries carry the path "nil", while a receive with no location leaves the path
  // empty.
  EXPECT_EQ("nil", discarded[size_t{0}].asBinary().path);
  EXPECT_EQ(9u, discarded[size_t{1}].asInteger());
}

// The target names an existing file. Bytes land at offset 2 without truncating it, so "XXXXXXXX"
// becomes "XXabXXXX".
TEST_F(StreamBinary, ATargetThatNamesAFileIsWrittenAtItsOffsetWithoutTruncation) {
  const std::string target_path = incoming_.file("target");
  writeFile(target_path, "XXXXXXXX");
  PStream stream;
  PObject target = Region(target_path, 2, 0);
  ASSERT_EQ(PStream::ERR_OK, Receive(stream, Bytes("30 00 00 00 00 00 00 00 02 61 62"), target));
  EXPECT_EQ("XXabXXXX", readFile(target_path));
  // Offset and length both report the position after the write: 2 + 2 = 4.
  EXPECT_EQ(4u, target.asBinary().offset);
  EXPECT_EQ(4u, target.asBinary().length);
  // A further receive into the same value writes on where the last one ended.
  ASSERT_EQ(PStream::ERR_OK, Receive(stream, Bytes("30 00 00 00 00 00 00 00 01 63"), target));
  // The next byte goes in at offset 4: "XXabcXXX".
  EXPECT_EQ("XXabcXXX", readFile(target_path));
}

TEST_F(StreamBinary, ATargetPathThatIsASymbolicLinkIsNotFollowed) {
  const std::string victim = dir_.file("victim");
  writeFile(victim, "keep");
  const std::string link = incoming_.file("link");
  // The link sits where the target path points and leads to a file outside incoming_. Receiving
  // through it must fail with ERR_SYS and leave "keep" intact.
  ASSERT_EQ(0, ::symlink(victim.c_str(), link.c_str()));
  PStream stream;
  PObject target = Region(link, 0, 0);
  EXPECT_EQ(PStream::ERR_SYS, Receive(stream, Bytes("30 00 00 00 00 00 00 00 02 61 62"), target));
  EXPECT_EQ("keep", readFile(victim));
}

TEST_F(StreamBinary, ATransferCutShortKeepsExactlyTheBytesThatArrived) {
  PStream stream;
  stream.SetDefaultRecvLocation(incoming_.file("in"));
  PObject out;
  // 5000 announced, 1000 sent.
  EXPECT_EQ(PStream::ERR_IO, Receive(stream, Bytes("30 00 00 00 00 00 00 13 88") + std::string(1000, 'q'), out));
  // 0x1388 is 5000 announced, but only 1000 bytes follow. The part file keeps exactly those 1000,
  // and offset and length count what arrived, not what was announced.
  const PObject::binary_type& b = out.asBinary();
  EXPECT_EQ(std::string(1000, 'q'), readFile(b.path));
  EXPECT_EQ(1000u, b.offset);
  EXPECT_EQ(1000u, b.length);
}

TEST_F(StreamBinary, AFullDiskIsReportedAsSuch) {
  // /dev/full fails every write with ENOSPC on Linux. The test is skipped where it is absent or
  // not writable.
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no writable /dev/full";
  PStream stream;
  PObject target = Region("/dev/full", 0, 0);
  // A full device gets its own code, ERR_DISKFULL, not the generic ERR_SYS or ERR_IO.
  EXPECT_EQ(PStream::ERR_DISKFULL, Receive(stream, Bytes("30 00 00 00 00 00 00 00 02 61 62"), target));
}

TEST_F(StreamBinary, AFileOverTheLimitIsRefusedBeforeAnyFileIsMade) {
  PStream stream;
  stream.SetDefaultRecvLocation(incoming_.file("in"));
  StreamLimits limits;
  limits.max_file_bytes = 100;
  stream.SetLimits(limits);
  PObject out;
  // 0x65 is 101, one over the 100-byte limit. The largest possible length is refused the same way,
  // and neither creates a file.
  EXPECT_EQ(PStream::ERR_FBIG, Receive(stream, Bytes("30 00 00 00 00 00 00 00 65"), out));
  EXPECT_EQ(PStream::ERR_FBIG, Receive(stream, Bytes("30 FF FF FF FF FF FF FF FF"), out));
  EXPECT_EQ(0u, stream_test::CountEntries(incoming_.path()));
  // Offset plus length counts: a target at offset 60 takes at most 40 more.
  PObject target = Region(incoming_.file("t"), 60, 0);
  // 0x29 is 41, and 60 + 41 = 101 > 100, so it is refused and "t" is never created.
  EXPECT_EQ(PStream::ERR_FBIG, Receive(stream, Bytes("30 00 00 00 00 00 00 00 29"), target));
  EXPECT_EQ(0u, stream_test::CountEntries(incoming_.path()));
}

TEST_F(StreamBinary, AFileOverTheSystemSizeLimitIsReportedAsTooBig) {
  // Forked so the file-size limit and the ignored SIGXFSZ touch only the child. Were the signal
  // not ignored, passing RLIMIT_FSIZE would kill the child instead of failing the write with
  // EFBIG.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{512, 512};
    ::setrlimit(RLIMIT_FSIZE, &small);
    PStream stream;
    stream.SetDefaultRecvLocation(incoming_.file("in"));
    PObject out;
    // 0x03E8 announces 1000 bytes, past the 512-byte limit, so a write fails part way through.
    const int rc = Receive(stream, Bytes("30 00 00 00 00 00 00 03 E8") + std::string(1000, 'z'), out);
    ::_exit(rc == PStream::ERR_FBIG ? 0 : 1);
  }
  int status = 0;
  // The child's verdict comes back only as its exit status, since gtest assertions made in the
  // child do not reach the parent.
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
}

TEST_F(StreamBinary, FilesThatABinaryExBroughtInMembersItIgnoresAreDeleted) {
  PStream stream;
  stream.SetDefaultRecvLocation(incoming_.file("in"));
  // 43, "binary" = "abc", "extra" = a 2-byte binary, "send_hash" = "", 40
  const std::string message = Bytes(
      "43 10 00 06 62 69 6E 61 72 79 30 00 00 00 00 00 00 00 03 61 62 63"
      " 10 00 05 65 78 74 72 61 30 00 00 00 00 00 00 00 02 79 7A"
      " 10 00 09 73 65 6E 64 5F 68 61 73 68 10 00 00 40");
  PObject out;
  ASSERT_EQ(PStream::ERR_OK, Receive(stream, message, out));
  // The file brought by "extra" was removed, so only the "binary" member's file holding "abc" is
  // left.
  EXPECT_EQ(1u, stream_test::CountEntries(incoming_.path()));
  EXPECT_EQ("abc", readFile(out.asBinaryEx().path));
}

TEST_F(StreamBinary, ABinaryExWhoseBinaryFailsStillNamesThePartFile) {
  PStream stream;
  stream.SetDefaultRecvLocation(incoming_.file("in"));
  PObject out;
  // 0x0A announces 10 bytes, but only "abcd" follows. The binary_ex still names the part file and
  // reports 4 bytes.
  const std::string message =
      Bytes("43 10 00 06 62 69 6E 61 72 79 30 00 00 00 00 00 00 00 0A 61 62 63 64");
  EXPECT_EQ(PStream::ERR_IO, Receive(stream, message, out));
  EXPECT_EQ("abcd", readFile(out.asBinaryEx().path));
  EXPECT_EQ(4u, out.asBinaryEx().length);
}

TEST_F(StreamBinary, UnknownDigestsAndMissingFilesAreLocalFailures) {
  MemoryPort port;
  PStream stream;
  // An unknown digest name and a missing source file are both local failures (ERR_SYS), not stream
  // errors.
  EXPECT_EQ(PStream::ERR_SYS, stream.Send(port, RegionEx(source_, 3, "no-such-digest")));
  EXPECT_EQ(PStream::ERR_SYS, stream.Send(port, Region(dir_.file("missing"), 0, 1)));

  PStream receiver;
  receiver.SetDefaultRecvLocation(incoming_.file("in"));
  receiver.SetDefaultHashAlgorithm("no-such-digest");
  PObject out;
  // The message is well formed, but the receiver's own default digest is unknown, so the receive
  // fails locally.
  EXPECT_EQ(PStream::ERR_SYS, Receive(receiver, BinaryExWithHash(""), out));
}

TEST_F(StreamBinary, ReceivedFileNamesAreNeverReusedOrFollowed) {
  const std::string existing = incoming_.file("in-AAAAAAAA");
  writeFile(existing, "old");
  const std::string dangling = incoming_.file("in-BBBBBBBB");
  ASSERT_EQ(0, ::symlink(dir_.file("elsewhere").c_str(), dangling.c_str()));
  // errno is cleared so the EEXIST checked afterwards can only come from xcreate.
  errno = 0;
  EXPECT_EQ(-1, stream_file::xcreate(existing));
  EXPECT_EQ(EEXIST, errno);
  // A dangling link also gives EEXIST, and its target "elsewhere" is not created, so xcreate
  // neither reuses nor follows an existing name.
  EXPECT_EQ(-1, stream_file::xcreate(dangling));
  EXPECT_EQ(EEXIST, errno);
  EXPECT_EQ("old", readFile(existing));
  EXPECT_FALSE(std::filesystem::exists(dir_.file("elsewhere")));
  // A fresh name succeeds. Its descriptor is closed so it does not outlive the test.
  const int fd = stream_file::xcreate(incoming_.file("in-CCCCCCCC"));
  EXPECT_GE(fd, 0);
  stream_file::CloseFile(fd);
}

TEST_F(StreamBinary, ABinaryExCutAtEveryBytePositionIsAReadFailure) {
  const std::string whole = BinaryExWithHash(kMd5OfAbc);
  // Every proper prefix, the empty one included, must give ERR_IO: never ERR_OK and never a stream
  // error.
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    PStream stream;
    stream.SetDefaultRecvLocation(incoming_.file("in"));
    stream.SetDefaultHashAlgorithm("md5");
    PObject out;
    EXPECT_EQ(PStream::ERR_IO, Receive(stream, whole.substr(0, cut), out));
  }
}

}  // namespace
