#include "platform/uikit/single_application.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <cstdlib>

#include "platform/uikit/instance_socket.h"

namespace {

constexpr const char kDefaultName[] = "harbrix-lantern";
// How long a new instance waits for a running one to accept it.
constexpr int kProbeTimeoutMs = 500;

}  // namespace

QtSingleApplication::QtSingleApplication(int& argc, char** argv, bool)
    : QApplication(argc, argv) {
  const QString name = instanceName();
  // Nowhere private to meet: this copy runs without looking for others rather than trusting a
  // place that another user could hold.
  if (name.isEmpty()) return;
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(kProbeTimeoutMs)) {
    // Only a copy run by this same user counts; anyone else's socket is replaced.
    m_running = instance_socket::peerIsThisUser(static_cast<int>(probe.socketDescriptor()));
    probe.abort();
    if (m_running) return;
  }
  startServer(name);
}

QtSingleApplication::~QtSingleApplication() = default;

QString QtSingleApplication::instanceName() {
  const QString folder = instance_socket::privateFolder();
  if (folder.isEmpty()) return QString();
  const QString chosen = QString::fromLocal8Bit(std::getenv(kNameVariable));
  const bool usable = !chosen.isEmpty() && !chosen.contains(QLatin1Char('/')) && chosen != QLatin1String("..");
  return folder + QLatin1Char('/') + (usable ? chosen : QLatin1String(kDefaultName));
}

void QtSingleApplication::startServer(const QString& name) {
  m_server = std::make_unique<QLocalServer>();
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left behind by an instance that crashed would make listen fail.
  QLocalServer::removeServer(name);
  if (!m_server->listen(name)) {
    m_server.reset();
    return;
  }
  connect(m_server.get(), &QLocalServer::newConnection, this, &QtSingleApplication::acceptConnections);
}

void QtSingleApplication::acceptConnections() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    if (!instance_socket::peerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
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
  const QString name = instanceName();
  if (name.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeout_ms)) return false;
  if (!instance_socket::peerIsThisUser(static_cast<int>(socket.socketDescriptor()))) {
    socket.abort();
    return false;
  }
  socket.write(bytes);
  const bool written = socket.waitForBytesWritten(timeout_ms);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeout_ms);
  return written;
}
