#pragma once

#include <QApplication>
#include <QString>
#include <memory>

class QLocalServer;

// The application object of a program that runs once per user. The first instance listens on a
// local socket in a folder that only its own user may enter (instance_socket::privateFolder;
// kNameVariable names the socket there so tests can run side by side); a later instance of the
// same user finds it there, reports isRunning() and may hand it a short text, which the first
// instance announces as messageReceived. Either side talks only to a peer that runs as its own
// user: a socket of anyone else's is neither believed nor sent to.
// Not copyable; lives on the GUI thread for the whole program.
class QtSingleApplication : public QApplication {
  Q_OBJECT

 public:
  static constexpr const char kNameVariable[] = "HARBRIX_UI_INSTANCE";
  // Longest message a running instance accepts; longer ones are dropped.
  static constexpr int kMaxMessageBytes = 4096;

  // `gui_enabled` is kept for the call sites; a GUI is always started.
  QtSingleApplication(int& argc, char** argv, bool gui_enabled);
  ~QtSingleApplication() override;

  // Another instance of this user was running when this one started.
  bool isRunning() const { return m_running; }
  // Delivers `message` to the running instance, waiting at most `timeout_ms`; false when none
  // runs or the text could not be handed over in time.
  bool sendMessage(const QString& message, int timeout_ms);
  // The path of this user's instance socket; empty when no private folder can be had.
  static QString instanceName();

 signals:
  void messageReceived(const QString& message);

 private:
  void startServer(const QString& name);
  void acceptConnections();

  bool m_running = false;
  std::unique_ptr<QLocalServer> m_server;
};
