/*
 * Tests for splitting a header line and for the ordered header list built from head and tail
 * pointers. Every text these functions return is heap-allocated and must be freed by the caller.
 * Take does that and maps a null result to "<null>", so missing names and values can be compared
 * like strings. The list test appends headers, looks them up by exact name and walks repeated
 * Proxy-Authenticate entries. It then frees the list twice to show that freeing an empty list is
 * allowed.
 */
#include "warden/connection/proxy/proxy_headers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Takes ownership of text: copies it and releases it with free.
std::string Take(char* text) {
  if (text == nullptr) return "<null>";
  std::string out(text);
  free(text);
  return out;
}

// The split is at the first colon only, so later colons stay in the value; leading blanks and tabs
// are dropped from the value. An empty name yields null, and a line without a colon yields null
// for both parts.
TEST(ProxyHeaders, SplitsNameAndValueAtTheFirstColon) {
  struct Case {
    const char* line;
    const char* name;
    const char* value;
  } cases[] = {
      {"Content-Length: 120", "Content-Length", "120"},
      {"Proxy-Authenticate:NTLM abc:def", "Proxy-Authenticate", "NTLM abc:def"},
      {"X: \t padded", "X", "padded"},
      {"Empty:", "Empty", ""},
      {": no name", "<null>", "no name"},
      {"no colon at all", "<null>", "<null>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Take(VELMProxyClientHeaderName(c.line)), c.name) << c.line;
    EXPECT_EQ(Take(VELMProxyClientHeaderValue(c.line)), c.value) << c.line;
  }
}

// Append updates both head and tail and refuses a null name with -1. Lookup is case-exact.
// FindProxyAuthenticate with nullptr returns the first match, and given a node it returns the next
// match after it, in insertion order.
TEST(ProxyHeaders, ListKeepsOrderAndLooksUpNamesExactly) {
  VELMProxyClientHttpHeader* head = nullptr;
  VELMProxyClientHttpHeader* tail = nullptr;
  ASSERT_EQ(VELMProxyClientAppendHeader(&head, &tail, "Proxy-Authenticate", "Basic realm=\"x\""), 0);
  ASSERT_EQ(VELMProxyClientAppendHeader(&head, &tail, "content-length", "5"), 0);
  ASSERT_EQ(VELMProxyClientAppendHeader(&head, &tail, "Proxy-Authenticate", "NTLM"), 0);
  ASSERT_EQ(VELMProxyClientAppendHeader(&head, &tail, "Proxy-Authenticate", "NTLM TlRM"), 0);
  EXPECT_EQ(VELMProxyClientAppendHeader(&head, &tail, nullptr, "x"), -1);

  EXPECT_EQ(Take(VELMProxyClientGetHeaderValue(head, "content-length")), "5");
  EXPECT_EQ(Take(VELMProxyClientGetHeaderValue(head, "Content-Length")), "<null>");  // case matters

  std::string seen;
  for (const VELMProxyClientHttpHeader* n = VELMProxyClientFindProxyAuthenticate(head, nullptr); n != nullptr;
       n = VELMProxyClientFindProxyAuthenticate(head, n)) {
    seen += std::string(n->value) + "|";
  }
  EXPECT_EQ(seen, "Basic realm=\"x\"|NTLM|NTLM TlRM|");
  // The tail pointer must still name the last node after four appends.
  EXPECT_EQ(tail->next, nullptr);

  VELMProxyClientFreeHeaderList(&head, &tail);
  EXPECT_EQ(head, nullptr);
  EXPECT_EQ(tail, nullptr);
  VELMProxyClientFreeHeaderList(&head, &tail);  // an empty list is only reported
}

}  // namespace
