/*
 * Keeps the headers of one proxy answer in a malloc'ed singly linked list and splits header lines
 * into name and value. Each node owns copies of its texts, made by CopyText, and the list is
 * released only as a whole by FreeHeaderList.
 */
#include "warden/connection/proxy/proxy_headers.h"

#include <cstdlib>
#include <cstring>

#include "common/log/logger.h"
#include "warden/connection/proxy/proxy_result.h"

namespace {

constexpr char kProxyAuthenticate[] = "Proxy-Authenticate";

// Copies length bytes and adds a NUL, so the source need not be terminated at length; the caller
// frees the copy.
char* CopyText(const char* text, size_t length) {
  char* copy = static_cast<char*>(malloc(length + 1));
  if (copy == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate failed", PROXY_SRC);
    return nullptr;
  }
  memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

}  // namespace

int VELMProxyClientAppendHeader(VELMProxyClientHttpHeader** head, VELMProxyClientHttpHeader** tail,
                                const char* name, const char* value) {
  if (head == nullptr || tail == nullptr || name == nullptr || value == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyFailed;
  }
  auto* node = static_cast<VELMProxyClientHttpHeader*>(malloc(sizeof(VELMProxyClientHttpHeader)));
  if (node == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate failed", PROXY_SRC);
    return kProxyFailed;
  }
  node->name = CopyText(name, strlen(name));
  node->value = CopyText(value, strlen(value));
  node->next = nullptr;
  // If either copy failed, both are freed (free accepts null) and the list is left untouched.
  if (node->name == nullptr || node->value == nullptr) {
    free(node->name);
    free(node->value);
    free(node);
    return kProxyFailed;
  }
  // A null head or tail is taken as an empty list, so the node becomes the head and the list
  // restarts from it.
  if (*head == nullptr || *tail == nullptr) {
    *head = node;
  } else {
    (*tail)->next = node;
  }
  *tail = node;
  return kProxyOk;
}

char* VELMProxyClientGetHeaderValue(const VELMProxyClientHttpHeader* head, const char* name) {
  if (name == nullptr) return nullptr;
  for (const VELMProxyClientHttpHeader* node = head; node != nullptr; node = node->next) {
    // Only the first match counts, so a later duplicate header is never seen; the caller frees the
    // returned copy.
    if (strcmp(node->name, name) == 0) return CopyText(node->value, strlen(node->value));
  }
  return nullptr;
}

const VELMProxyClientHttpHeader* VELMProxyClientFindProxyAuthenticate(
    const VELMProxyClientHttpHeader* head, const VELMProxyClientHttpHeader* after) {
  const VELMProxyClientHttpHeader* node = after != nullptr ? after->next : head;
  for (; node != nullptr; node = node->next) {
    if (strcmp(node->name, kProxyAuthenticate) == 0) return node;
  }
  return nullptr;
}

void VELMProxyClientFreeHeaderList(VELMProxyClientHttpHeader** head, VELMProxyClientHttpHeader** tail) {
  if (head == nullptr || *head == nullptr) {
    Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): List is empty", PROXY_SRC);
  } else {
    VELMProxyClientHttpHeader* node = *head;
    while (node != nullptr) {
      VELMProxyClientHttpHeader* next = node->next;
      free(node->name);
      free(node->value);
      free(node);
      node = next;
    }
    *head = nullptr;
  }
  // tail is reset even when the list was already empty, so head and tail stay in step.
  if (tail != nullptr) *tail = nullptr;
}

char* VELMProxyClientHeaderName(const char* line) {
  if (line == nullptr) return nullptr;
  const char* colon = strchr(line, ':');
  // A line with no colon, or a leading colon such as ": x", gives null, which makes AppendHeader
  // drop the line.
  if (colon == nullptr || colon == line) return nullptr;
  return CopyText(line, static_cast<size_t>(colon - line));
}

char* VELMProxyClientHeaderValue(const char* line) {
  if (line == nullptr) return nullptr;
  const char* colon = strchr(line, ':');
  if (colon == nullptr) return nullptr;
  const char* value = colon + 1;
  while (*value == ' ' || *value == '\t') ++value;
  return CopyText(value, strlen(value));
}
