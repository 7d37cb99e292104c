#pragma once

#include <cstdint>
#include <string>

#include "common/value/pobject.h"

// Ports on 127.0.0.1 and the service's loopback protocol, seen from a test.
namespace warden_test {

// A socket bound to 127.0.0.1:port and listening, which the service's bind cannot share (also
// when the port has connections in TIME_WAIT); -1 when the port is taken. Closed by the caller.
int holdPort(int port);
// Whether the service could bind the port now.
bool portFree(int port);
// A port P (picked by the system) with P and P + 1 free; -1 when none was found.
int freePortPair();
// A port on 127.0.0.1 where nothing listens: bound, then released; -1 on failure.
int closedPort();
// A connected client socket to 127.0.0.1:port, or -1.
int connectTo(int port);

// One exchange as the desktop program makes it; -1 when no answer came.
int exchange(int port, const PObject& request, PObject* response);
// The port published in the shared-memory block that HARBRIX_SHM_NAME names; 0 when none.
uint32_t publishedPort();
// A name for a private shared-memory block.
std::string privateShmName(const char* tag);

}  // namespace warden_test
