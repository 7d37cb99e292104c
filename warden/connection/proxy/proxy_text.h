#pragma once

#include <cstddef>

// Text helpers of the proxy client. Every returned text or buffer is a new malloc'ed copy that
// the caller releases with free; inputs are never changed except by VELMProxyClientTrimRight.

// Standard Base64 with padding and no line breaks. *out receives the NUL-terminated text.
// 0, or -1 (null argument, input above kProxyBase64MaxInput, allocation or encoding failure).
int VELMProxyClientBase64Encode(const unsigned char* data, int length, char** out);

// Decodes Base64 text (white space ignored). *out receives the bytes (plus one NUL byte that is
// not counted) and *out_length their number. 0, or -1 on invalid or oversized text.
int VELMProxyClientBase64Decode(const char* text, unsigned char** out, int* out_length);

// A copy with ASCII letters upper-cased; null on a null text or allocation failure.
char* VELMProxyClientToUpper(const char* text);

// UTF-8 to UTF-16LE: *out receives the units and a two-byte terminator; the result is the length
// in bytes without the terminator. At most kProxyUnicodeMaxUnits units; -1 on a longer text, an
// invalid UTF-8 sequence, a null text or allocation failure.
int VELMProxyClientToUnicode(const char* text, unsigned char** out);

// A copy of the first n bytes of text; n must be at least 1 and below the text's length.
char* VELMProxyClientSubString(const char* text, int n);

// Strips trailing white space in place. 0, or -1 on a null text.
int VELMProxyClientTrimRight(char* text);

// Writes a loggable form of length bytes of peer text into out (room bytes, NUL-terminated):
// control bytes and bytes above 0x7E become '.', a trailing CR LF is dropped, and a text too long
// for out is cut. Keeps outside bytes from forging or breaking log lines.
void VELMProxyClientPrintable(const char* text, size_t length, char* out, size_t room);

inline constexpr int kProxyBase64MaxInput = 1 << 20;
inline constexpr int kProxyUnicodeMaxUnits = 4095;
