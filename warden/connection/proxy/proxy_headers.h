#pragma once

// The response headers of one proxy answer, as a singly linked list in arrival order.
// Names and values are malloc'ed copies owned by their node; the list is held through a head and
// a tail pointer and released with VELMProxyClientFreeHeaderList. Name lookups compare byte for
// byte, case included.

struct VELMProxyClientHttpHeader {
  char* name;
  char* value;
  VELMProxyClientHttpHeader* next;
};

// Appends copies of name and value at the tail. 0, or -1 (a null argument or no memory).
int VELMProxyClientAppendHeader(VELMProxyClientHttpHeader** head, VELMProxyClientHttpHeader** tail,
                                const char* name, const char* value);

// A new copy of the value of the first header named name, or null.
char* VELMProxyClientGetHeaderValue(const VELMProxyClientHttpHeader* head, const char* name);

// The first "Proxy-Authenticate" node strictly after the node after (from the head when after is
// null), or null; callers step through several such headers this way.
const VELMProxyClientHttpHeader* VELMProxyClientFindProxyAuthenticate(
    const VELMProxyClientHttpHeader* head, const VELMProxyClientHttpHeader* after);

// Frees every node with its texts and sets *head and *tail to null.
void VELMProxyClientFreeHeaderList(VELMProxyClientHttpHeader** head, VELMProxyClientHttpHeader** tail);

// The text of a header line before its first ':' (null when there is no colon or it comes first),
// and the text after it with leading blanks skipped. New copies, or null.
char* VELMProxyClientHeaderName(const char* line);
char* VELMProxyClientHeaderValue(const char* line);
