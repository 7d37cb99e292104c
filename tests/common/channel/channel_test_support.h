#pragma once

// Channels connected to each other over 127.0.0.1, for the channel tests.

#include <openssl/evp.h>
#include <sys/stat.h>

#include <string>
#include <thread>

#include "common/channel/channel.h"
#include "tests/common/tls/tls_test_support.h"

namespace channel_test {

// A client channel opened to a listener and the server channel over the accepted socket.
struct ChannelPair {
  ChannelPair() {
    tls_test::Listener listener;
    if (client.Open("127.0.0.1", listener.port()) != 0) return;
    const int fd = listener.accept();
    ok = fd >= 0 && server.Open(fd, true) == 0;
  }

  // Both sides upgrade at once, as the two ends of a real exchange do.
  void upgrade(int* client_rc, int* server_rc) {
    std::thread side([&] { *server_rc = server.ConvertToSSLChannel(true); });
    *client_rc = client.ConvertToSSLChannel(false);
    side.join();
  }

  Channel client;
  Channel server;
  bool ok = false;
};

// The digest of `data` by OpenSSL name, in lower-case hex.
inline std::string digestOf(const std::string& algorithm, const std::string& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_MD* md = EVP_MD_fetch(nullptr, algorithm.c_str(), nullptr);
  if (md == nullptr) return std::string();
  const bool done = EVP_Digest(data.data(), data.size(), out, &length, md, nullptr) == 1;
  EVP_MD_free(md);
  if (!done) return std::string();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text.push_back(kHex[out[i] >> 4]);
    text.push_back(kHex[out[i] & 0x0f]);
  }
  return text;
}

inline long long fileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// A test pattern that differs at every offset of a large region.
inline std::string pattern(size_t size, unsigned seed) {
  std::string s(size, '\0');
  unsigned x = seed * 2654435761u + 1;
  for (size_t i = 0; i < size; ++i) {
    x = x * 1103515245u + 12345u;
    s[i] = static_cast<char>(x >> 16);
  }
  return s;
}

}  // namespace channel_test
