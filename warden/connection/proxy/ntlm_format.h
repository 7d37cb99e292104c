#pragma once

#include <cstddef>
#include <cstdint>

// Layout of the three NTLMSSP messages as the proxy client writes and reads them, and the
// constants of the NTLM hashes. All numbers in the messages are little-endian.
//
// A "fields" entry (length, maximum length, offset) is 8 bytes: uint16 length, uint16 maximum
// length (written equal to the length), uint32 offset from the start of the message.
//
// Negotiate (type 1), 32 bytes and a payload:
//   0 signature (8) | 8 type (4) | 12 flags (4) | 16 domain fields (8) | 24 workstation fields (8)
//   | 32 payload: workstation, then domain, both upper-cased 8-bit text without terminators.
// Challenge (type 2), as read from the proxy:
//   0 signature (8) | 8 type (4) | 12 target name fields (8) | 20 flags (4)
//   | 24 server challenge (8) | 32 reserved (8) | 40 target information fields (8) | ...
// Authenticate (type 3), 64 bytes and a payload:
//   0 signature (8) | 8 type (4) | 12 LM response fields | 20 NT response fields
//   | 28 domain fields | 36 user fields | 44 workstation fields | 52 session key fields
//   | 60 flags (4) | 64 payload: domain, user, workstation (UTF-16LE), LM response, NT response.
namespace ntlm {

inline constexpr unsigned char kSignature[] = {'N', 'T', 'L', 'M', 'S', 'S', 'P', '\0'};
inline constexpr size_t kSignatureSize = sizeof(kSignature);
inline constexpr size_t kMessageTypeOffset = 8;
inline constexpr uint32_t kTypeNegotiate = 1;
inline constexpr uint32_t kTypeChallenge = 2;
inline constexpr uint32_t kTypeAuthenticate = 3;

// Both messages that the client writes must fit this buffer.
inline constexpr size_t kMessageBufferSize = 2048;
inline constexpr size_t kFieldsSize = 8;  // length (2), maximum length (2), offset (4)

// Negotiate flags.
inline constexpr uint32_t kFlagUnicode = 0x00000001;
inline constexpr uint32_t kFlagRequestTarget = 0x00000004;
inline constexpr uint32_t kFlagNtlm = 0x00000200;
inline constexpr uint32_t kFlagAlwaysSign = 0x00008000;
inline constexpr uint32_t kFlagExtendedSessionSecurity = 0x00080000;
// NTLM version 1 with NT and LM responses: 0x00008201.
inline constexpr uint32_t kNegotiateFlagsV1 = kFlagUnicode | kFlagNtlm | kFlagAlwaysSign;
// NTLMv2: 0x00088205.
inline constexpr uint32_t kNegotiateFlagsV2 =
    kFlagUnicode | kFlagRequestTarget | kFlagNtlm | kFlagAlwaysSign | kFlagExtendedSessionSecurity;

// Negotiate message.
inline constexpr size_t kNegotiateFlagsOffset = 12;
inline constexpr size_t kNegotiateDomainFields = 16;
inline constexpr size_t kNegotiateWorkstationFields = 24;
inline constexpr size_t kNegotiatePayload = 32;

// Challenge message.
inline constexpr size_t kChallengeTargetNameLength = 12;
inline constexpr size_t kChallengeTargetNameOffset = 16;
inline constexpr size_t kChallengeFlagsOffset = 20;
inline constexpr size_t kServerChallengeOffset = 24;
inline constexpr size_t kServerChallengeSize = 8;
// A challenge must hold at least everything up to the end of the server challenge.
inline constexpr size_t kChallengeMinSize = kServerChallengeOffset + kServerChallengeSize;
inline constexpr size_t kChallengeTargetInfoLength = 40;
inline constexpr size_t kChallengeTargetInfoOffset = 44;  // only its low 16 bits are used
// The target information fields are read only from a challenge at least this long.
inline constexpr size_t kChallengeTargetInfoMinSize = 46;

// Authenticate message.
inline constexpr size_t kAuthLmFields = 12;
inline constexpr size_t kAuthNtFields = 20;
inline constexpr size_t kAuthDomainFields = 28;
inline constexpr size_t kAuthUserFields = 36;
inline constexpr size_t kAuthWorkstationFields = 44;
inline constexpr size_t kAuthSessionKeyFields = 52;
inline constexpr size_t kAuthFlagsOffset = 60;
inline constexpr size_t kAuthPayload = 64;
// The authenticate flags copy the challenge's low flag byte; when its top bit is set the three
// higher bytes are written as 0xFF (the sign extension of that byte), else as 0x00.
inline constexpr unsigned char kAuthFlagsHighBit = 0x80;
inline constexpr unsigned char kAuthFlagsExtended = 0xFF;

// Hashes and responses.
inline constexpr size_t kHashSize = 16;            // LMOWFv1, NTOWFv1, NTOWFv2, HMAC-MD5
inline constexpr size_t kNtHashBufferSize = 21;    // NTOWFv1 and five zero bytes
inline constexpr size_t kDesKeySourceSize = 7;
inline constexpr size_t kDesKeySize = 8;
inline constexpr size_t kDesBlockSize = 8;
inline constexpr size_t kDesResponseSize = 24;     // three DES blocks
inline constexpr size_t kLmPasswordMax = 14;
inline constexpr unsigned char kLmMagic[] = {'K', 'G', 'S', '!', '@', '#', '$', '%'};
inline constexpr size_t kLmResponseSize = 24;
inline constexpr size_t kNtV1ResponseSize = 24;
inline constexpr size_t kHmacBlockSize = 64;

// NTLMv2 response: NTProofStr (16), then the blob:
//   0x01 0x01 | 6 zero bytes | time stamp (8) | client challenge (8) | 4 zero bytes
//   | target information | 4 zero bytes.
inline constexpr size_t kNtProofSize = 16;
inline constexpr unsigned char kBlobVersion = 0x01;
inline constexpr size_t kBlobTimeOffset = 8;
inline constexpr size_t kBlobClientChallengeOffset = 16;
inline constexpr size_t kBlobTargetInfoOffset = 28;
inline constexpr size_t kBlobTrailerSize = 4;
inline constexpr size_t kClientChallengeSize = 8;
// NT response length without target information: 16 + 28 + 4.
inline constexpr size_t kNtV2ResponseFixedSize = kNtProofSize + kBlobTargetInfoOffset + kBlobTrailerSize;

// Time stamps count 100 ns ticks since 1601-01-01.
inline constexpr uint64_t kFileTimeTicksPerSecond = 10000000ULL;
inline constexpr uint64_t kFileTimeUnixEpoch = 116444736000000000ULL;

}  // namespace ntlm
