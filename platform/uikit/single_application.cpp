#include "platform/uikit/single_application.h"

#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <cstdlib>

namespace {

constexpr const char kNamePrefix[] = "harbrix-lantern-";
// How long a new instance waits for a running one to accept it.
constexpr int kProbeTimeoutMs = 500;

}  // namespace

QtSingleApplication::QtSingleApplication(int& argc, char** argv, bool)
    : QApplication(argc, argv) {
  QLocalSocket probe;
  probe.connectToServer(instanceName());
  m_running = probe.waitForConnected(kProbeTimeoutMs);
  if (m_running) {
    probe.disconnectFromServer();
    return;
  }
  startServer();
}

QtSingleApplication::~QtSingleApplication() = default;

QString QtSingleApplication::instanceName() {
  const char* name = std::getenv(kNameVariable);
  if (name != nullptr && *name != '\0') return QString::fromLocal8Bit(name);
  return QString::fromLatin1(kNamePrefix) + QString::number(getuid());
}

void QtSingleApplication::startServer() {
  m_server = std::make_unique<QLocalServer>();
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left behind by an instance that crashed would make listen fail.
  QLocalServer::removeServer(instanceName());
  if (!m_server->listen(instanceName())) {
    m_server.reset();
    return;
  }
  connect(m_server.get(), &QLocalServer::newConnection, this, &QtSingleApplication::acceptConnections);
}

void QtSingleApplication::acceptConnections() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // The whole message arrives before the sender disconnects; one that grows too long is cut.
    connect(socket, &QLocalSocket::readyRead, this, [socket] {
      const QByteArray message = socket->property("message").toByteArray() + socket->readAll();
      if (message.size() > kMaxMessageBytes) {
        socket->setProperty("message", QByteArray());
        socket->abort();
        return;
      }
      socket->setProperty("message", message);
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      const QByteArray message = socket->property("message").toByteArray();
      if (!message.isEmpty()) emit messageReceived(QString::fromUtf8(message));
    });
  }
}

bool QtSingleApplication::sendMessage(const QString& message, int timeout_ms) {
  const QByteArray bytes = message.toUtf8();
  if (bytes.size() > kMaxMessageBytes) return false;
  QLocalSocket socket;
  socket.connectToServer(instanceName());
  if (!socket.waitForConnected(timeout_ms)) return false;
  socket.write(bytes);
  const bool written = socket.waitForBytesWritten(timeout_ms);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeout_ms);
  return written;
}
