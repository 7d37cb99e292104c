#include "platform/uikit/instance_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>

namespace instance_socket {

namespace {

constexpr const char kRuntimeFolderVariable[] = "XDG_RUNTIME_DIR";
constexpr const char kFolderPrefix[] = "/harbrix-lantern-";
constexpr mode_t kPrivateMode = 0700;
constexpr mode_t kOthersMayEnter = 0077;

// A real folder (lstat: a link is not followed) of this user's that nobody else may enter.
bool isPrivateFolder(const QByteArray& path) {
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & kOthersMayEnter) == 0;
}

}  // namespace

QString privateFolder() {
  const char* runtime = std::getenv(kRuntimeFolderVariable);
  if (runtime != nullptr && *runtime == '/' && isPrivateFolder(QByteArray(runtime))) {
    return QDir::cleanPath(QString::fromLocal8Bit(runtime));
  }
  const QString folder = QDir::cleanPath(QDir::tempPath()) + QLatin1String(kFolderPrefix) + QString::number(::getuid());
  const QByteArray path = QFile::encodeName(folder);
  // mkdir fails on anything already there; what is there is then checked, never trusted as is.
  if (::mkdir(path.constData(), kPrivateMode) != 0 && errno != EEXIST) return QString();
  return isPrivateFolder(path) ? folder : QString();
}

bool peerIsThisUser(int fd) {
  struct ucred peer {};
  socklen_t size = sizeof(peer);
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof(peer)) return false;
  return peer.uid == ::getuid();
}

}  // namespace instance_socket
