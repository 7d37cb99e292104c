#pragma once

#include "warden/connection/proxy/proxy_types.h"

// Building the NTLM negotiate and authenticate messages and reading the proxy's challenge
// (layout in ntlm_format.h).

// What the client uses of a challenge message, read with every offset checked.
struct NtlmChallengeInfo {
  unsigned char server_challenge[8];
  unsigned char flags_low;  // the low byte of NegotiateFlags
  int target_name_length;   // logged only
  int target_name_offset;
  int target_info_length;   // 0 when the message is too short to carry the fields
  int target_info_offset;   // low 16 bits of the field, as sent
};

// Reads a decoded challenge. 0, or -5 when it is shorter than the server challenge's end, does
// not carry the NTLMSSP signature and type 2, or its target information lies outside the message.
int VELMProxyClientParseChallenge(const unsigned char* message, int length, NtlmChallengeInfo* out);

// The negotiate message for info, Base64-encoded into *out (a new text).
// The message's length in bytes; -1 failure; -6 null info.
int VELMProxyClientCreateType1(char** out, const NtlmAuthInfo* info);

// The authenticate message answering challenge (length bytes) for info, in *out (a new buffer of
// the returned length, at most ntlm::kMessageBufferSize). The length, or -1.
int VELMProxyClientCreateType3(unsigned char** out, const unsigned char* challenge, int length,
                               const NtlmAuthInfo* info);
