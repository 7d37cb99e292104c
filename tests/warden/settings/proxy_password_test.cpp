/*
 * Checks the proxy password cipher in both directions. Stored text is the Base64 of the enciphered
 * bytes, of the same length as the clear text. Decryption accepts only strict Base64 and stops at
 * the first zero byte. The key comes from an environment variable when it holds exactly eight hex
 * digits and from the default otherwise, and the ScopedEnv cases show that proxyPasswordKey reads
 * the variable on every call.
 */
#include "warden/connection/settings/proxy_password.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/scoped_env.h"

namespace {

using testsupport::ScopedEnv;

// Vectors from an independent Blowfish implementation (CFB, zero IV).
struct Vector {
  // The key as eight hex digits, turned into a key by keyOf; stored is the expected Base64 text.
  const char* key_hex;
  std::string clear;
  const char* stored;
};

const Vector kVectors[] = {
    {"48627841", "p", "ow=="},
    {"48627841", "proxy-secret", "o0VpvwA4VSHIx4Ry"},
    {"48627841", "p@ss'w\"0rd \xc3\xa9", "o3Q8ke8tMbHF1RH2EA=="},
    {"01020304", "p", "GA=="},
    {"01020304", "proxy-secret", "GMVTOufaVItR/59W"},
    {"01020304", "p@ss'w\"0rd \xc3\xa9", "GPAXWpLFVewq8uWgoQ=="},
};

// A parse failure is recorded as a test failure, but the zero-initialised key is still returned.
ProxyPasswordKey keyOf(const char* hex) {
  ProxyPasswordKey key{};
  EXPECT_EQ(0, parseProxyPasswordKey(hex, &key));
  return key;
}

}  // namespace

TEST(ProxyPassword, MatchesKnownVectors) {
  for (const Vector& v : kVectors) {
    ProxyPasswordKey key = keyOf(v.key_hex);
    // Each vector is checked both ways, so a change in either direction is caught.
    EXPECT_EQ(v.stored, encryptProxyPassword(v.clear, key)) << v.clear;
    EXPECT_EQ(v.clear, decryptProxyPassword(v.stored, key)) << v.stored;
  }
}

TEST(ProxyPassword, EmptyAndLengths) {
  EXPECT_EQ("", encryptProxyPassword(""));
  EXPECT_EQ("", decryptProxyPassword(""));
  for (size_t n = 1; n <= 20; ++n) {
    std::string clear(n, 'x');
    std::string stored = encryptProxyPassword(clear);
    // The stored length shows no bytes are added: for n = 4, (4 + 2) / 3 * 4 = 8 characters, the
    // Base64 length of 4 bytes.
    EXPECT_EQ((n + 2) / 3 * 4, stored.size()) << "Base64 of exactly n bytes";
    EXPECT_EQ(clear, decryptProxyPassword(stored));
  }
}

TEST(ProxyPassword, RejectsNonStrictBase64) {
  // Each text fails for its own reason: a length that is not a multiple of four, padding in the
  // middle or at the start, too much padding, data after padding, a line break, the URL-safe
  // alphabet, or a character outside Base64.
  const char* bad[] = {"abc", "ab=c", "a===", "=abc", "ab==ab==", "ab\ncd==", "ab-_", "abc$"};
  for (const char* text : bad) {
    EXPECT_EQ("", decryptProxyPassword(text)) << text;
  }
}

TEST(ProxyPassword, StopsAtFirstZeroByte) {
  std::string clear("ab\0cd", 5);
  // Encryption keeps all five bytes, but decryption ends the text at the zero byte.
  EXPECT_EQ("ab", decryptProxyPassword(encryptProxyPassword(clear)));
}

TEST(ProxyPasswordKey, DefaultAndSetting) {
  {
    ScopedEnv env(kProxyPasswordKeyVariable, std::nullopt);
    EXPECT_EQ(defaultProxyPasswordKey(), proxyPasswordKey());
    EXPECT_EQ("o0VpvwA4VSHIx4Ry", encryptProxyPassword("proxy-secret"));
  }
  {
    ScopedEnv env(kProxyPasswordKeyVariable, "01020304");
    EXPECT_EQ(keyOf("01020304"), proxyPasswordKey());
    EXPECT_EQ("GMVTOufaVItR/59W", encryptProxyPassword("proxy-secret"));
  }
  {
    ScopedEnv env(kProxyPasswordKeyVariable, "0102030");  // malformed: the default stays
    EXPECT_EQ(defaultProxyPasswordKey(), proxyPasswordKey());
  }
  ProxyPasswordKey key = defaultProxyPasswordKey();
  // A failed parse returns -1 and leaves the key as it was, which is checked against the default
  // below.
  EXPECT_EQ(-1, parseProxyPasswordKey("0102030g", &key));
  EXPECT_EQ(-1, parseProxyPasswordKey("010203040", &key));
  EXPECT_EQ(defaultProxyPasswordKey(), key);
  EXPECT_EQ(0, parseProxyPasswordKey("A0b1C2d3", &key));
  // Upper- and lower-case digits are both read, two digits to a byte, in order.
  EXPECT_EQ((ProxyPasswordKey{0xA0, 0xB1, 0xC2, 0xD3}), key);
}
