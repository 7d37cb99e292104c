#pragma once

#include <openssl/bio.h>

namespace kov {

// An OpenSSL BIO over a socket descriptor (not owned, never closed here) whose sends never
// raise SIGPIPE, like every other send of the I/O kit: OpenSSL's own socket BIO writes with
// write(2), which kills a process that has not ignored the signal when the peer has gone.
// Null when the BIO cannot be made.
BIO* newSocketBio(int fd);

}  // namespace kov
