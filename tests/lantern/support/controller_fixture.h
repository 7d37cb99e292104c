#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "tests/lantern/support/fake_warden.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

class ClientManager;
class QTimer;

namespace lanterntest {

// Stands in for the desktop's web browser: records the addresses handed to it while installed
// as the handler of a URL scheme (QDesktopServices::setUrlHandler with "open").
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

// Answers every message box that shows while it lives: records its text, presses OK.
class MessageBoxWatcher {
 public:
  MessageBoxWatcher();
  ~MessageBoxWatcher();
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

  QStringList texts;

 private:
  QTimer* m_timer;
};

// lantern's controller, in the test process, against a FakeWarden: its own data folder
// (PROGRAMDATA), the fake's shared memory, the UI resources of the source tree and a short
// poll interval. Ending the program is counted in `quits` instead. The store is reset before
// and after each test.
class ControllerFixture : public ::testing::Test {
 protected:
  static constexpr int kPollMs = 20;
  // A guard against hangs, never a measure: conditions are polled until true.
  static constexpr int kWaitLimitMs = 10000;

  void SetUp() override;
  void TearDown() override;

  // Starts the controller (tray, first get_connection_info a second later) and waits until it
  // has handled warden's answer to that request.
  void start();
  // Processes events until `condition` holds; false after kWaitLimitMs.
  static bool waitUntil(const std::function<bool()>& condition);
  // The requests of `action` that warden received so far.
  std::vector<PObject> requestsOf(const std::string& action) const;
  // Waits for `count` requests of `action`.
  bool waitForRequests(const std::string& action, size_t count);
  // Scripts warden's answer to `action`.
  void answer(const std::string& action, const PObject& reply);
  // Scripts get_connection_info with a stored connection (to "10.0.0.5", user "alice").
  void answerConnected();
  // The next message box that shows: its text into `text` (when given), then OK (or Cancel
  // when `accept` is false).
  static void answerMessageBox(QString* text, bool accept = true);
  // The next warning sheet that shows over a window: its text into `text`, then OK.
  static void answerWarningSheet(QString* text);
  // The next two-step code prompt: types `code` and confirms, or cancels when `confirm` is false;
  // `first` runs as the prompt shows, before that (warden's next answer scripted then comes only
  // after the request that brought the prompt).
  static void answerOtp(const QString& code, bool confirm, std::function<void()> first = {});
  // Runs `action` from the event loop (also a modal one) once `condition` holds.
  static void whenTrue(std::function<bool()> condition, std::function<void()> action);
  // Runs `action` once, as the first widget that `matches` is shown (inside its show event, so
  // also a widget that is hidden again at once is seen). For what a poll could miss.
  static void whenShowing(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action);
  // Starts the controller with a stored connection and waits for polling.
  void startConnected();

  testsupport::TempDir temp;
  std::unique_ptr<testsupport::ScopedEnv> programdata;
  std::unique_ptr<testsupport::ScopedEnv> shm_name;
  std::unique_ptr<FakeWarden> warden;
  std::unique_ptr<ClientManager> manager;
  int quits = 0;
};

}  // namespace lanterntest
