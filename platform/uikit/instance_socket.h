#pragma once

#include <QString>

// Where a program that runs once per user keeps its local socket, and who is at the other end.
// A socket in a folder that another user can write to could be anyone's: such a folder is never
// used, and a socket whose listener runs as another user is never trusted.
namespace instance_socket {

// $XDG_RUNTIME_DIR when it is a folder of this user's that no one else may enter; else
// "harbrix-lantern-<uid>" in the temporary folder ($TMPDIR, else /tmp), made 0700 when missing
// and used only while it is a real folder (not a link) of this user's, closed to others.
// Empty when neither can be had.
QString privateFolder();

// Whether the process at the other end of the connected local socket `fd` runs as this user
// (its credentials as the kernel recorded them at connect or listen time).
bool peerIsThisUser(int fd);

}  // namespace instance_socket
