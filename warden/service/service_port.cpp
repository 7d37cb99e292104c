/*
 * Publishes the listening port through the process-wide shared-memory singleton and removes it
 * again.
 */
#include "warden/service/service_port.h"

#include "platform/shm/share_memory.h"
#include "warden/host/host_print.h"

namespace WS {

int publishServicePort(unsigned port) {
  ShareMemory& block = ShareMemory::GetInstance();
  if (block.Create() != 0) {
    hostPrint("ws-service(%d)Fail to create share memory\n", __LINE__);
    return -1;
  }
  if (block.WritePort(port) != 0) {
    hostPrint("ws-service(%d)Fail to write port '%d'\n", __LINE__, static_cast<int>(port));
    // Closing here keeps a half-made block from staying behind after a failed write.
    block.Close();
    return -1;
  }
  return 0;
}

void withdrawServicePort() { ShareMemory::GetInstance().Close(); }

}  // namespace WS
