/*
 * Tests how NTLM messages are built and parsed: the base64 negotiate, the parsed challenge, and
 * the authenticate built from a challenge. The Negotiate and Authenticate helpers wrap the C-style
 * calls and decode or copy their malloc'ed results before freeing them. Each test then works on
 * byte vectors read with Le16, Le32 and Item. The checks cover field offsets and lengths,
 * upper-casing of names, flags and response bytes. They also cover the negative return codes for
 * input that doesn't fit or can't be read.
 */
#include "warden/connection/proxy/ntlm_messages.h"

#include <gtest/gtest.h>

#include "tests/warden/proxy/ntlm_test_util.h"
#include "warden/connection/proxy/ntlm_crypto.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace ntlm_messages_test {
namespace {

using namespace ntlm_test;

// v2 sets use_ntlm2 alone; otherwise both the NT and LM responses are enabled.
NtlmAuthInfo Info(bool v2, const char* domain = "dom", const char* workstation = "ws1") {
  NtlmAuthInfo info;
  info.user = "Alice";
  info.password = "Secret123";
  info.domain = domain;
  info.workstation = workstation;
  if (v2) {
    info.use_ntlm2 = 1;
  } else {
    info.use_nt = 1;
    info.use_lm = 1;
  }
  return info;
}

Bytes Negotiate(const NtlmAuthInfo& info, int* length) {
  char* text = nullptr;
  *length = VELMProxyClientCreateType1(&text, &info);
  // A negative length is an error code; the empty vector then fails the size checks that follow.
  if (*length < 0) return {};
  Bytes m = FromBase64(text);
  free(text);
  return m;
}

Bytes Authenticate(const Bytes& challenge, const NtlmAuthInfo& info) {
  unsigned char* out = nullptr;
  int length = VELMProxyClientCreateType3(&out, challenge.data(), static_cast<int>(challenge.size()), &info);
  // A zero or negative length counts as failure and yields an empty vector, which the refusal
  // tests look for.
  if (length <= 0) return {};
  Bytes m(out, out + length);
  free(out);
  return m;
}

TEST(NtlmMessages, NegotiateCarriesFlagsAndUpperCasedNames) {
  for (bool v2 : {false, true}) {
    int length = 0;
    Bytes m = Negotiate(Info(v2), &length);
    // The 32-byte fixed header plus the upper-cased 3-byte workstation at offset 32 and the 3-byte
    // domain at offset 35.
    ASSERT_EQ(length, 32 + 3 + 3);
    ASSERT_EQ(m.size(), 38u);
    EXPECT_EQ(0, memcmp(m.data(), ntlm::kSignature, ntlm::kSignatureSize));
    EXPECT_EQ(Le32(m, ntlm::kMessageTypeOffset), 1u);
    EXPECT_EQ(Le32(m, ntlm::kNegotiateFlagsOffset), v2 ? 0x00088205u : 0x00008201u);
    EXPECT_EQ(Item(m, ntlm::kNegotiateWorkstationFields), Bytes({'W', 'S', '1'}));
    EXPECT_EQ(Le32(m, ntlm::kNegotiateWorkstationFields + 4), 32u);
    EXPECT_EQ(Item(m, ntlm::kNegotiateDomainFields), Bytes({'D', 'O', 'M'}));
    EXPECT_EQ(Le32(m, ntlm::kNegotiateDomainFields + 4), 35u);
    EXPECT_EQ(Le16(m, ntlm::kNegotiateDomainFields + 2), 3u);  // maximum length = length
  }
  int length = 0;
  // An empty domain and a null workstation add no payload, leaving only the 32-byte header.
  EXPECT_EQ(Negotiate(Info(true, "", nullptr), &length).size(), 32u);
}

TEST(NtlmMessages, NegotiateRefusesWhatItCannotBuild) {
  NtlmAuthInfo neither = Info(false);
  neither.use_lm = 0;
  char* text = nullptr;
  // With use_lm cleared and only use_nt left, creation returns -1; a null info returns -6, and a
  // domain as long as the whole message buffer returns -1.
  EXPECT_EQ(VELMProxyClientCreateType1(&text, &neither), -1);
  EXPECT_EQ(VELMProxyClientCreateType1(&text, nullptr), -6);
  std::string long_domain(ntlm::kMessageBufferSize, 'd');
  NtlmAuthInfo too_long = Info(true, long_domain.c_str());
  EXPECT_EQ(VELMProxyClientCreateType1(&text, &too_long), -1);
}

TEST(NtlmMessages, ChallengeIsReadOnlyWithinItsBounds) {
  NtlmChallengeInfo info;
  // Lengths 24 and 31 are refused with -5; 32 is accepted, and its zero target information fields
  // read as length 0.
  EXPECT_EQ(VELMProxyClientParseChallenge(Challenge(24, 0x05).data(), 24, &info), -5);
  EXPECT_EQ(VELMProxyClientParseChallenge(Challenge(31, 0x05).data(), 31, &info), -5);
  ASSERT_EQ(VELMProxyClientParseChallenge(Challenge(32, 0x05).data(), 32, &info), 0);
  EXPECT_EQ(info.flags_low, 0x05);
  // Challenge() fills the server challenge with 0x11, 0x22 and so on, so the first byte is 0x11.
  EXPECT_EQ(info.server_challenge[0], 0x11);
  EXPECT_EQ(info.target_info_length, 0);

  Bytes with_info = Challenge(0, 0x05, Bytes(8, 0));
  ASSERT_EQ(VELMProxyClientParseChallenge(with_info.data(), static_cast<int>(with_info.size()), &info), 0);
  EXPECT_EQ(info.target_info_length, 8);
  EXPECT_EQ(info.target_info_offset, 48);
  with_info[ntlm::kChallengeTargetInfoLength] = 9;  // one byte past the end
  EXPECT_EQ(VELMProxyClientParseChallenge(with_info.data(), static_cast<int>(with_info.size()), &info), -5);
  with_info[ntlm::kChallengeTargetInfoLength] = 8;
  with_info[ntlm::kChallengeTargetInfoOffset + 1] = 0xFF;  // offset far outside
  EXPECT_EQ(VELMProxyClientParseChallenge(with_info.data(), static_cast<int>(with_info.size()), &info), -5);

  Bytes wrong_type = Challenge(40, 0x05);
  wrong_type[ntlm::kMessageTypeOffset] = 3;
  EXPECT_EQ(VELMProxyClientParseChallenge(wrong_type.data(), 40, &info), -5);
  Bytes wrong_signature = Challenge(40, 0x05);
  wrong_signature[0] = 'X';
  EXPECT_EQ(VELMProxyClientParseChallenge(wrong_signature.data(), 40, &info), -5);
}

TEST(NtlmMessages, AuthenticateVersion1LaysOutNamesAndResponses) {
  NtlmAuthInfo info = Info(false, "dom", "ws1");
  Bytes challenge = Challenge(40, 0x05);
  Bytes m = Authenticate(challenge, info);
  const size_t names = 6 + 10 + 6;  // UTF-16 "DOM", "Alice", "WS1"
  // The 64-byte header comes first, then the names, then the 24-byte LM and 24-byte NT responses;
  // the offsets below follow that order.
  ASSERT_EQ(m.size(), 64 + names + 24 + 24);
  EXPECT_EQ(Le32(m, ntlm::kMessageTypeOffset), 3u);
  EXPECT_EQ(Item(m, ntlm::kAuthDomainFields), Utf16("DOM"));
  EXPECT_EQ(Le32(m, ntlm::kAuthDomainFields + 4), 64u);
  EXPECT_EQ(Item(m, ntlm::kAuthUserFields), Utf16("Alice"));  // the user name keeps its case
  EXPECT_EQ(Item(m, ntlm::kAuthWorkstationFields), Utf16("WS1"));
  EXPECT_EQ(Le32(m, ntlm::kAuthLmFields + 4), 64 + names);
  EXPECT_EQ(Le32(m, ntlm::kAuthNtFields + 4), 64 + names + 24);
  EXPECT_EQ(Le16(m, ntlm::kAuthSessionKeyFields), 0u);
  // An empty session key points at the end of the message.
  EXPECT_EQ(Le32(m, ntlm::kAuthSessionKeyFields + 4), m.size());
  EXPECT_EQ(Le32(m, ntlm::kAuthFlagsOffset), 0x00000005u);

  // Both DES responses are recomputed from the password and the challenge's server challenge, then
  // compared byte for byte.
  unsigned char* nt_hash = VELMProxyClientNtHash("Secret123");
  unsigned char* lm_hash = VELMProxyClientLmHash("Secret123");
  Bytes nt(24), lm(24);
  VELMProxyClientDesResponse(nt.data(), nt_hash, challenge.data() + ntlm::kServerChallengeOffset);
  VELMProxyClientDesResponse(lm.data(), lm_hash, challenge.data() + ntlm::kServerChallengeOffset);
  free(nt_hash);
  free(lm_hash);
  EXPECT_EQ(Item(m, ntlm::kAuthNtFields), nt);
  EXPECT_EQ(Item(m, ntlm::kAuthLmFields), lm);
}

TEST(NtlmMessages, AuthenticateFlagsFollowTheChallengeLowByte) {
  // Low byte 0x85 under version 1 gives all upper 24 bits set; under version 2 with 0x05 the byte
  // is copied alone.
  EXPECT_EQ(Le32(Authenticate(Challenge(40, 0x85), Info(false)), ntlm::kAuthFlagsOffset), 0xFFFFFF85u);
  EXPECT_EQ(Le32(Authenticate(Challenge(40, 0x05), Info(true)), ntlm::kAuthFlagsOffset), 0x00000005u);
}

TEST(NtlmMessages, AuthenticateVersion2CarriesTheTargetInformation) {
  Bytes target_info = {0x02, 0x00, 0x04, 0x00, 'D', 0, 'M', 0, 0, 0, 0, 0};
  Bytes m = Authenticate(Challenge(0, 0x05, target_info), Info(true, "", ""));
  ASSERT_FALSE(m.empty());
  Bytes nt = Item(m, ntlm::kAuthNtFields);
  // The version 2 NT response is 48 fixed bytes plus the target information, which sits after the
  // 16-byte proof and 28 blob bytes and before four trailing zeros.
  ASSERT_EQ(nt.size(), 48 + target_info.size());
  EXPECT_EQ(Bytes(nt.begin() + 16 + 28, nt.end() - 4), target_info);
  EXPECT_EQ(Item(m, ntlm::kAuthLmFields).size(), 24u);
  // The empty domain gives a zero-length domain field.
  EXPECT_EQ(Le16(m, ntlm::kAuthDomainFields), 0u);

  // A 40-byte challenge has no target information fields: the response carries none.
  Bytes short_m = Authenticate(Challenge(40, 0x05), Info(true));
  EXPECT_EQ(Item(short_m, ntlm::kAuthNtFields).size(), 48u);
}

TEST(NtlmMessages, AuthenticateRefusesWhatDoesNotFit) {
  Bytes bad_offset = Challenge(0, 0x05, Bytes(8, 0));
  bad_offset[ntlm::kChallengeTargetInfoLength] = 200;
  // A length of 200 reaches past the message, a 24-byte challenge is too short, and a 2000-byte
  // user doesn't fit; each yields no message, and a null challenge returns -1.
  EXPECT_TRUE(Authenticate(bad_offset, Info(true)).empty());
  EXPECT_TRUE(Authenticate(Challenge(24, 0x05), Info(false)).empty());
  std::string long_user(1000, 'u');  // 2000 bytes in UTF-16
  NtlmAuthInfo info = Info(false);
  info.user = long_user.c_str();
  EXPECT_TRUE(Authenticate(Challenge(40, 0x05), info).empty());
  unsigned char* out = nullptr;
  EXPECT_EQ(VELMProxyClientCreateType3(&out, nullptr, 40, &info), -1);
}

}  // namespace
}  // namespace ntlm_messages_test
