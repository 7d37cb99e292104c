/*
 * Issues, checks and revokes login tokens. Every token issued is kept both in the m_valid set, for
 * lookup, and in m_order, oldest first, so the oldest can be dropped once more than kMaxTokens are
 * held. A script's fixed token is accepted by isValid without any lookup.
 */
#include "testserver/core/account_tokens.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace testserver {
namespace {

constexpr int kTokenWords = 2;

// Two 64-bit draws, each printed as 16 hex digits (the 17th byte holds the terminator), give
// "tok-" plus 32 digits. The mutex serialises use of the shared engine.
std::string randomToken() {
  static std::mutex lock;
  static std::mt19937_64 engine{std::random_device{}()};
  std::lock_guard<std::mutex> guard(lock);
  std::string token = "tok-";
  char word[17];
  for (int i = 0; i < kTokenWords; ++i) {
    std::snprintf(word, sizeof(word), "%016llx", static_cast<unsigned long long>(engine()));
    token += word;
  }
  return token;
}

}  // namespace

std::string AccountTokens::issue(const std::string& fixed) {
  const std::string token = fixed.empty() ? randomToken() : fixed;
  std::lock_guard<std::mutex> guard(m_lock);
  // A duplicate, such as the fixed token issued on every login, is not queued again, so m_order
  // holds each valid token once.
  if (m_valid.insert(token).second) {
    m_order.push_back(token);
    if (m_order.size() > kMaxTokens) {
      // Eviction removes the front token from both containers, keeping them the same set.
      m_valid.erase(m_order.front());
      m_order.pop_front();
    }
  }
  return token;
}

bool AccountTokens::isValid(const std::string& token, const std::string& fixed) const {
  // An empty token is refused before it is compared with the fixed one.
  if (token.empty()) return false;
  // The fixed token stays valid even after revoke, since it is never looked up in m_valid.
  if (token == fixed) return true;
  std::lock_guard<std::mutex> guard(m_lock);
  return m_valid.count(token) != 0;
}

void AccountTokens::revoke(const std::string& token) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_valid.erase(token) == 0) return;
  // The token was found in m_valid, and both containers hold the same tokens, so find returns a
  // real position here.
  m_order.erase(std::find(m_order.begin(), m_order.end(), token));
}

}  // namespace testserver
