#pragma once

#include <cstddef>

// The NTLM hashes and responses (LMOWFv1, NTOWFv1, NTOWFv2, DESL, NTLMv2 and LMv2) over OpenSSL.
// MD4 and DES come from OpenSSL's legacy provider, loaded once into a private library context.
// Returned buffers are new malloc'ed copies that the caller releases with free.

// Expands 7 key bytes into an 8-byte DES key with odd parity.
void VELMProxyClientDesKey(const unsigned char* key7, unsigned char* key8);

// LMOWFv1 of password: 16 bytes, or null.
unsigned char* VELMProxyClientLmHash(const char* password);

// NTOWFv1 of password in a 21-byte buffer (16 hash bytes, 5 zero bytes), or null.
unsigned char* VELMProxyClientNtHash(const char* password);

// NTOWFv2: HMAC-MD5 keyed with NTOWFv1 over the UTF-16LE form of user and domain joined, both
// upper-cased. 16 bytes, or null.
unsigned char* VELMProxyClientNtlm2Hash(const char* user, const char* domain, const char* password);

// DESL: the 16-byte hash zero-padded to 21 bytes, its three 7-byte thirds as DES keys, each
// encrypting the 8-byte challenge. Writes 24 bytes to out; 24, or -1.
int VELMProxyClientDesResponse(unsigned char* out, const unsigned char* hash, const unsigned char* challenge);

// HMAC-MD5 with a 16-byte key. Writes 16 bytes to out; 0, or -1.
int VELMProxyClientHmacMd5(const unsigned char* key, const unsigned char* data, size_t length,
                           unsigned char* out);

// The NTLMv2 response (NTProofStr and blob with a fresh client challenge and the current time)
// and the LMv2 response (24 bytes) for ntowf2 and the challenge message (challenge_length bytes,
// server challenge at its fixed offset). The target information is taken from the challenge at
// target_info_offset for target_info_length bytes and must lie within it.
// *nt and *lm are new buffers of *nt_length and *lm_length bytes. 0, or -1.
int VELMProxyClientNtlm2Response(unsigned char** nt, int* nt_length, unsigned char** lm, int* lm_length,
                                 const unsigned char* ntowf2, const unsigned char* challenge,
                                 int challenge_length, int target_info_offset, int target_info_length);
