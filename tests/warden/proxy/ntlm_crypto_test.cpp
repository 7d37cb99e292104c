// NTLM hashes and responses checked against the examples published with the NTLM protocol
// specification (user "User", domain "Domain", password "Password", server challenge
// 0123456789abcdef, client challenge aa..aa, time 0).

#include "warden/connection/proxy/ntlm_crypto.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "warden/connection/proxy/ntlm_format.h"
#include "warden/connection/proxy/proxy_text.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Reads pairs of hex digits into bytes; a trailing odd digit is ignored because the loop needs i +
// 1 < size.
Bytes Hex(const std::string& text) {
  Bytes out;
  for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(static_cast<unsigned char>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return out;
}

// Takes over a malloc'ed buffer returned by the crypto functions: it copies length bytes and frees
// the buffer, so callers must pass the buffer's real length; a null buffer gives an empty vector.
Bytes Take(unsigned char* data, size_t length) {
  Bytes out;
  if (data != nullptr) out.assign(data, data + length);
  free(data);
  return out;
}

Bytes Utf16Le(const std::string& text) {
  unsigned char* units = nullptr;
  // A negative length from the converter is treated as an empty result.
  int length = VELMProxyClientToUnicode(text.c_str(), &units);
  return Take(units, length < 0 ? 0 : static_cast<size_t>(length));
}

Bytes Hmac(const Bytes& key, const Bytes& data) {
  Bytes out(ntlm::kHashSize);
  // The output always has kHashSize bytes; the helper only checks that the call returned 0.
  EXPECT_EQ(VELMProxyClientHmacMd5(key.data(), data.data(), data.size(), out.data()), 0);
  return out;
}

Bytes Join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Bytes kServerChallenge = Hex("0123456789abcdef");
const Bytes kClientChallenge = Hex("aaaaaaaaaaaaaaaa");

TEST(NtlmCrypto, Version1HashesAndResponsesMatchThePublishedExample) {
  Bytes lm_hash = Take(VELMProxyClientLmHash("Password"), ntlm::kHashSize);
  // The NT hash buffer is kNtHashBufferSize long: 16 hash bytes followed by five zero bytes, 21 in
  // all, enough for three 7-byte DES key sources.
  Bytes nt_hash = Take(VELMProxyClientNtHash("Password"), ntlm::kNtHashBufferSize);
  EXPECT_EQ(lm_hash, Hex("e52cac67419a9a224a3b108f3fa6cb6d"));
  EXPECT_EQ(nt_hash, Hex("a4f49c406510bdcab6824ee7c30fd852" "0000000000"));

  Bytes nt_response(ntlm::kDesResponseSize);
  Bytes lm_response(ntlm::kDesResponseSize);
  // Each DES response is 24 bytes, which is also the return value.
  EXPECT_EQ(VELMProxyClientDesResponse(nt_response.data(), nt_hash.data(), kServerChallenge.data()), 24);
  EXPECT_EQ(VELMProxyClientDesResponse(lm_response.data(), lm_hash.data(), kServerChallenge.data()), 24);
  EXPECT_EQ(nt_response, Hex("67c43011f30298a2ad35ece64f16331c44bdbed927841f94"));
  EXPECT_EQ(lm_response, Hex("98def7b87f88aa5dafe2df779688a172def11c7d5ccdef13"));
}

TEST(NtlmCrypto, LmHashUsesAtMostFourteenCharactersCaseInsensitively) {
  Bytes fourteen = Take(VELMProxyClientLmHash("ABCDEFGHIJKLMN"), ntlm::kHashSize);
  // The fifteenth character is dropped and lower case folds to upper, so this equals the hash of
  // the fourteen upper-case letters.
  EXPECT_EQ(Take(VELMProxyClientLmHash("abcdefghijklmnO"), ntlm::kHashSize), fourteen);
  // Thirteen characters give a different hash, so the fourteenth character does count.
  EXPECT_NE(Take(VELMProxyClientLmHash("ABCDEFGHIJKLM"), ntlm::kHashSize), fourteen);
  EXPECT_EQ(VELMProxyClientLmHash(nullptr), nullptr);
}

TEST(NtlmCrypto, DesKeysCarryOddParity) {
  const unsigned char source[7] = {0x00, 0xFF, 0x12, 0x34, 0x56, 0x78, 0x9A};
  unsigned char key[8];
  VELMProxyClientDesKey(source, key);
  // Every key byte must have an odd number of set bits.
  for (unsigned char b : key) EXPECT_EQ(__builtin_popcount(b) % 2, 1) << static_cast<int>(b);
  // Bit 0 of each byte is the parity bit. The first byte takes its top seven bits from source[0],
  // all zero here. The last byte holds the low seven bits of source[6] shifted left by one.
  EXPECT_EQ(key[0] & 0xFE, 0x00);
  EXPECT_EQ(key[7] & 0xFE, (0x9A << 1) & 0xFE);
}

TEST(NtlmCrypto, Version2KeyAndProofsMatchThePublishedExample) {
  Bytes nt_hash = Take(VELMProxyClientNtHash("Password"), ntlm::kNtHashBufferSize);
  // The helper returns the padded buffer; HMAC keys use only the 16-byte hash.
  nt_hash.resize(ntlm::kHashSize);
  // The published NTOWFv2 upper-cases the user only; our helper upper-cases both names, which is
  // what the authenticate message carries.
  Bytes published = Hex("0c868a403bfd7a93a3001ef22ef02e3f");
  EXPECT_EQ(Hmac(nt_hash, Utf16Le("USERDomain")), published);
  EXPECT_EQ(Take(VELMProxyClientNtlm2Hash("User", "Domain", "Password"), ntlm::kHashSize),
            Hmac(nt_hash, Utf16Le("USERDOMAIN")));
  // The case of the user and domain arguments does not change the v2 key.
  EXPECT_EQ(Take(VELMProxyClientNtlm2Hash("user", "domain", "Password"), ntlm::kHashSize),
            Take(VELMProxyClientNtlm2Hash("USER", "DOMAIN", "Password"), ntlm::kHashSize));

  // HMAC over the server challenge followed by the client challenge: the same construction the LM
  // response uses below.
  EXPECT_EQ(Hmac(published, Join(kServerChallenge, kClientChallenge)), Hex("86c35097ac9cec102554764a57cccc19"));
  Bytes av_pairs = Hex("02000c0044006f006d00610069006e00" "01000c005300650072007600650072000000" "0000");
  // Blob: an 8-byte header, an 8-byte zero time stamp, the client challenge, four zero bytes, then
  // the target information and four closing zero bytes; its HMAC with the server challenge in
  // front gives the NT proof.
  Bytes blob = Join(Join(Join(Hex("0101000000000000" "0000000000000000"), kClientChallenge), Hex("00000000")),
                    Join(av_pairs, Hex("00000000")));
  EXPECT_EQ(Hmac(published, Join(kServerChallenge, blob)), Hex("68cd0ab851e51c96aabc927bebef6a1c"));
}

// A challenge message with the example's server challenge and target information at offset 48.
Bytes ChallengeMessage(const Bytes& target_info) {
  // 48 zero bytes cover the fixed header. Only the signature, the type, the server challenge and
  // the low bytes of the target information length and offset are set, so the information must
  // stay under 256 bytes.
  Bytes message(48, 0);
  memcpy(message.data(), ntlm::kSignature, ntlm::kSignatureSize);
  message[ntlm::kMessageTypeOffset] = ntlm::kTypeChallenge;
  memcpy(message.data() + ntlm::kServerChallengeOffset, kServerChallenge.data(), kServerChallenge.size());
  message[ntlm::kChallengeTargetInfoLength] = static_cast<unsigned char>(target_info.size());
  message[ntlm::kChallengeTargetInfoOffset] = 48;
  return Join(message, target_info);
}

TEST(NtlmCrypto, Version2ResponsesCarryTheBlobAndTheirProofs) {
  Bytes key = Hex("0c868a403bfd7a93a3001ef22ef02e3f");
  Bytes target_info = Hex("02000c0044006f006d00610069006e0000000000");
  Bytes challenge = ChallengeMessage(target_info);
  unsigned char* nt = nullptr;
  unsigned char* lm = nullptr;
  int nt_length = 0;
  int lm_length = 0;
  // The two arguments after the message size are the target information offset and length,
  // matching the 48 that ChallengeMessage writes.
  ASSERT_EQ(VELMProxyClientNtlm2Response(&nt, &nt_length, &lm, &lm_length, key.data(), challenge.data(),
                                         static_cast<int>(challenge.size()), 48, static_cast<int>(target_info.size())),
            0);
  Bytes nt_response = Take(nt, static_cast<size_t>(nt_length));
  Bytes lm_response = Take(lm, static_cast<size_t>(lm_length));
  // The NT response is its fixed part plus a copy of the target information.
  ASSERT_EQ(nt_response.size(), ntlm::kNtV2ResponseFixedSize + target_info.size());
  ASSERT_EQ(lm_response.size(), ntlm::kLmResponseSize);

  // Blob layout checked below: bytes 0–7 are the header, 8–15 the time stamp, 16–23 the client
  // challenge and 24–27 zero, followed by the target information and four zero bytes.
  Bytes blob(nt_response.begin() + ntlm::kNtProofSize, nt_response.end());
  EXPECT_EQ(Bytes(blob.begin(), blob.begin() + 8), Hex("0101000000000000"));
  EXPECT_EQ(Bytes(blob.begin() + 24, blob.begin() + 28), Hex("00000000"));
  EXPECT_EQ(Bytes(blob.begin() + 28, blob.end() - 4), target_info);
  EXPECT_EQ(Bytes(blob.end() - 4, blob.end()), Hex("00000000"));
  // The client challenge is not fixed, so it is read back from the blob and used to recompute both
  // proofs.
  Bytes client_challenge(blob.begin() + 16, blob.begin() + 24);
  EXPECT_EQ(Bytes(nt_response.begin(), nt_response.begin() + ntlm::kNtProofSize),
            Hmac(key, Join(kServerChallenge, blob)));
  EXPECT_EQ(lm_response, Join(Hmac(key, Join(kServerChallenge, client_challenge)), client_challenge));

  // The time stamp counts 100 ns ticks since 1601: today's is well past 2020's.
  uint64_t ticks = 0;
  // The time stamp is little-endian: byte 15 of the blob is the most significant and is shifted in
  // first.
  for (int i = 7; i >= 0; --i) ticks = (ticks << 8) | blob[8 + i];
  EXPECT_GT(ticks, 132223104000000000ULL);
}

TEST(NtlmCrypto, Version2ResponseRefusesTargetInformationOutsideTheChallenge) {
  Bytes key(ntlm::kHashSize, 1);
  Bytes challenge = ChallengeMessage(Hex("0000000000000000"));
  unsigned char* nt = nullptr;
  unsigned char* lm = nullptr;
  int nt_length = 0;
  int lm_length = 0;
  const int size = static_cast<int>(challenge.size());
  // Length 9 runs one byte past the 8 present, offset 60000 lies far outside, and a 20-byte
  // message is shorter than the header; each returns -1 and leaves both outputs null.
  EXPECT_EQ(VELMProxyClientNtlm2Response(&nt, &nt_length, &lm, &lm_length, key.data(), challenge.data(), size, 48, 9), -1);
  EXPECT_EQ(VELMProxyClientNtlm2Response(&nt, &nt_length, &lm, &lm_length, key.data(), challenge.data(), size, 60000, 8), -1);
  EXPECT_EQ(VELMProxyClientNtlm2Response(&nt, &nt_length, &lm, &lm_length, key.data(), challenge.data(), 20, 0, 0), -1);
  EXPECT_EQ(nt, nullptr);
  EXPECT_EQ(lm, nullptr);
}

}  // namespace
