// The status panel for each class of status, driven through the status store.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>
#include <cstdlib>
#include <ctime>

#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/status-window/main_status_widget.h"

namespace {

// Renders the label's HTML and returns the plain text shown.
QString shownText(const QString& rich) {
  QTextDocument document;
  document.setHtml(rich);
  return document.toPlainText();
}

class StatusPanel : public testing::Test {
 protected:
  // tzset makes the new TZ take effect at once, so formatted times are UTC. The connection goes
  // into the shared store before each test, and TearDown clears it so it does not leak into later
  // tests.
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    ConnectionInfo info;
    info.address = QStringLiteral("backup.example.com:5510");
    info.username = QStringLiteral("CORP\\alice");
    ServiceStatusManager::getInstance().setConnectionInfo(info);
  }
  void TearDown() override { ServiceStatusManager::getInstance().clearConnectionInfo(); }

  // The panel's first QTextEdit holds the detail lines.
  QString details() const { return panel.findChild<QTextEdit*>()->toPlainText(); }
  QString title() const {
    // The title label is found by its object name, then rendered and trimmed.
    return shownText(panel.findChild<QLabel*>(QLatin1String(MainStatusWidget::kTitleName))->text()).trimmed();
  }
  // The first push button found under the panel.
  QPushButton* portal() const { return panel.findChild<QPushButton*>(); }

  // A new panel for each test, because gtest builds a fixture object per test.
  MainStatusWidget panel;
};

// A null outcome or a zero time leaves that key out, so the cases can test missing fields.
PObject idle(const char* outcome, quint64 last, quint64 next) {
  PObject content;
  if (outcome != nullptr) content["last_backup_result"]["last_backup_status"] = outcome;
  if (last != 0) content["last_backup_result"]["last_success_time"] = static_cast<unsigned long long>(last);
  if (next != 0) content["next_backup_time"] = static_cast<unsigned long long>(next);
  return content;
}

struct IdleCase {
  const char* outcome;
  quint64 last;
  quint64 next;
  const char* title;
  const char* image;
  const char* details;
};

TEST_F(StatusPanel, IdleCases) {
  // Outcome matching is case-sensitive, so PARTIAL_SUCCESS falls back to Idle, as a missing
  // outcome does. The next time, 1700086400, is 86400 seconds (one day) after the last, so the
  // clock time shown is the same.
  const IdleCase cases[] = {
      {"complete", 0, 0, "Completed", "status_m_done", "No backup schedule"},
      {"partial_success", 0, 0, "Partially complete", "status_m_partial", "No backup schedule"},
      {"PARTIAL_SUCCESS", 0, 0, "Idle", "status_m_pause", "No backup schedule"},
      {"cancel", 0, 0, "Canceled", "status_m_cancel", "No backup schedule"},
      {"failure", 0, 0, "Failed", "status_m_error", "No backup schedule"},
      {nullptr, 0, 0, "Idle", "status_m_pause", "No backup schedule"},
      {"complete", 1700000000, 0, "Completed", "status_m_done", "Last backup time:\n\n2023-11-14 22:13"},
      // The low 32 bits only.
      {"complete", 0x100000000ULL + 1700000000, 0, "Completed", "status_m_done",
       "Last backup time:\n\n2023-11-14 22:13"},
      {"complete", 1700000000, 1700086400, "Completed", "status_m_done",
       "Last backup time:\n\n2023-11-14 22:13\n\nNext backup time:\n\n2023-11-15 22:13"},
      {nullptr, 0, 1700086400, "Idle", "status_m_pause", "Next backup time:\n\n2023-11-15 22:13"},
  };
  for (const IdleCase& c : cases) {
    panel.updateStatus(SS_IDLE, idle(c.outcome, c.last, c.next));
    EXPECT_EQ(title(), QString::fromUtf8(c.title)) << c.title;
    EXPECT_EQ(panel.statusImageKey(), QString::fromUtf8(c.image));
    const QString text = details();
    const QString expected = QString::fromUtf8(c.details);
    // The box puts blank lines between caption and value; simplified() compares only the words.
    EXPECT_EQ(text.simplified(), expected.simplified()) << c.title << " " << c.last << " " << c.next;
  }
}

// Cancelled or never run, with a schedule: the next backup is the box's first line, not the
// second after an empty one.
TEST_F(StatusPanel, WithoutALastBackupTheNextBackupStartsOnTheFirstLine) {
  const QTextEdit* box = panel.findChild<QTextEdit*>();
  // An empty outcome string acts like cancel and failure here.
  for (const char* outcome : {"cancel", "failure", ""}) {
    panel.updateStatus(SS_IDLE, idle(outcome, 0, 1700086400));
    // Only two blocks, a caption and a time, with no blank block first.
    EXPECT_EQ(box->document()->blockCount(), 2) << outcome;
    EXPECT_EQ(box->document()->firstBlock().text().trimmed(), QStringLiteral("Next backup time:")) << outcome;
    EXPECT_EQ(box->document()->lastBlock().text(), QStringLiteral("2023-11-15 22:13")) << outcome;
  }
  panel.updateStatus(SS_IDLE, idle("complete", 1700000000, 1700086400));
  // With both times there are four blocks: a caption and a time for each.
  EXPECT_EQ(box->document()->blockCount(), 4);
  EXPECT_EQ(box->document()->firstBlock().text().trimmed(), QStringLiteral("Last backup time:"));
}

// The captions of address and user name carry the colon of the language: the translation's own,
// never one added to it.
TEST_F(StatusPanel, CaptionsCarryTheColonOfTheLanguage) {
  // The captions are matched as the translation's exact text, so a colon added by the code would
  // fail both checks.
  const struct {
    const char* language;
    const char* address;
    const char* user;
  } cases[] = {
      {"enu", "Server address:", "Username:"},
      {"cht", "\xe4\xbc\xba\xe6\x9c\x8d\xe5\x99\xa8\xe4\xbd\x8d\xe5\x9d\x80\xef\xbc\x9a",
       "\xe4\xbd\xbf\xe7\x94\xa8\xe8\x80\x85\xe5\x90\x8d\xe7\xa8\xb1\xef\xbc\x9a"},
      {"fre", "Adresse du serveur :", "Nom d'utilisateur :"},
  };
  for (const auto& c : cases) {
    QTranslator translator;
    // The translation is loaded from the resource :/<code>.qm; without it the test stops.
    ASSERT_TRUE(translator.load(QStringLiteral(":/") + QLatin1String(c.language) + QStringLiteral(".qm")));
    // Installed only while the widget is built and removed right after; the captions must still be
    // translated, so they are set at construction.
    QCoreApplication::installTranslator(&translator);
    MainStatusWidget translated;
    QCoreApplication::removeTranslator(&translator);
    QStringList captions;
    for (const QLabel* label : translated.findChildren<QLabel*>()) captions << shownText(label->text());
    EXPECT_TRUE(captions.contains(QString::fromUtf8(c.address))) << c.language;
    EXPECT_TRUE(captions.contains(QString::fromUtf8(c.user))) << c.language;
  }
}

TEST_F(StatusPanel, TransferShowsAmountAndSpeedAndKeepsTextWithoutTransfer) {
  PObject content;
  content["transfer"]["progress"] = 1500000ULL;
  content["transfer"]["total"] = 52428800ULL;
  content["transfer"]["speed"] = 123456789;
  // Units are binary with three significant digits: 1500000 / 1048576 = 1.43 MB, 52428800 is
  // exactly 50 MB, and 123456789 / 1048576 = 117.7, shown as 118 MB/s.
  panel.updateStatus(SS_BACKUP_UPLOAD, content);
  EXPECT_EQ(title(), QStringLiteral("Backing up..."));
  EXPECT_EQ(panel.statusImageKey(), QStringLiteral("status_m_backing_up"));
  EXPECT_EQ(details(), QStringLiteral("1.43 MB / 50 MB\n(118 MB/s)"));

  // Empty content changes the title but keeps the previous transfer text.
  panel.updateStatus(SS_RESTORE, PObject());
  EXPECT_EQ(title(), QStringLiteral("Restoring..."));
  EXPECT_EQ(details(), QStringLiteral("1.43 MB / 50 MB\n(118 MB/s)"));
}

TEST_F(StatusPanel, NegativeSpeedShowsZero) {
  PObject content;
  content["transfer"]["progress"] = 0ULL;
  content["transfer"]["total"] = 1000ULL;
  // A negative speed shows 0 Bytes/s, and a total of 1000 bytes is 1000 / 1024 = 0.977 KB.
  content["transfer"]["speed"] = -5;
  panel.updateStatus(SS_BACKUP, content);
  EXPECT_EQ(details(), QStringLiteral("0 Bytes / 0.977 KB\n(0 Bytes/s)"));
}

TEST_F(StatusPanel, ErrorTokenNotFoundHidesPortalUntilNextIdle) {
  // isVisible() is true only when the widget and all its ancestors are shown, so the panel must be
  // shown for the portal checks to mean anything.
  panel.show();
  PObject content;
  content["error"]["code"] = 4106;
  panel.updateStatus(SS_ERROR, content);
  EXPECT_EQ(panel.statusImageKey(), QStringLiteral("status_m_error"));
  EXPECT_EQ(details(), ErrorHelper::fromProtocolError(4106));
  EXPECT_FALSE(portal()->isVisible());
  // A non-idle status does not bring the portal back; only SS_IDLE does. An error with code 4098
  // then leaves it visible.
  panel.updateStatus(SS_BACKUP, PObject());
  EXPECT_FALSE(portal()->isVisible());
  panel.updateStatus(SS_IDLE, PObject());
  EXPECT_TRUE(portal()->isVisible());
  content["error"]["code"] = 4098;
  panel.updateStatus(SS_ERROR, content);
  EXPECT_TRUE(portal()->isVisible());
}

TEST_F(StatusPanel, AuthClassRefreshesOnlyAddressAndUser) {
  PObject content;
  content["transfer"]["progress"] = 1024ULL;
  content["transfer"]["total"] = 2048ULL;
  content["transfer"]["speed"] = 0;
  // 1024 and 2048 bytes show as 1 KB and 2 KB.
  panel.updateStatus(SS_BACKUP, content);
  ConnectionInfo info;
  info.address = QStringLiteral("other.example.com");
  info.username = QStringLiteral("bob");
  ServiceStatusManager::getInstance().setConnectionInfo(info);
  // The auth class re-reads only the stored connection; the title and transfer text from SS_BACKUP
  // stay.
  panel.updateStatus(SS_AUTH_IDLE, PObject());
  EXPECT_EQ(title(), QStringLiteral("Backing up..."));
  EXPECT_EQ(details(), QStringLiteral("1 KB / 2 KB\n(0 Bytes/s)"));
  auto* address = panel.findChild<QLabel*>(QLatin1String(MainStatusWidget::kAddressValueName));
  EXPECT_EQ(shownText(address->text()), QStringLiteral("other.example.com"));
}

TEST_F(StatusPanel, AddressAndUserAreEscapedElidedAndWholeInToolTip) {
  ConnectionInfo info;
  // The 120 a's make the address too long for the label. The markup must show as literal text, so
  // it is escaped.
  info.address = QStringLiteral("<b>") + QString(120, QLatin1Char('a')) + QStringLiteral(".example.com");
  info.username = QStringLiteral("<i>eve</i>");
  ServiceStatusManager::getInstance().setConnectionInfo(info);
  panel.updateStatus(SS_IDLE, PObject());
  auto* address = panel.findChild<QLabel*>(QLatin1String(MainStatusWidget::kAddressValueName));
  auto* user = panel.findChild<QLabel*>(QLatin1String(MainStatusWidget::kUserValueName));
  EXPECT_TRUE(shownText(address->text()).startsWith(QStringLiteral("<b>aaa")));
  // Elided with U+2026, while the tooltip keeps the whole address.
  EXPECT_TRUE(shownText(address->text()).endsWith(QChar(0x2026)));
  EXPECT_EQ(shownText(address->toolTip()), info.address);
  EXPECT_EQ(shownText(user->text()), QStringLiteral("<i>eve</i>"));
  EXPECT_EQ(shownText(user->toolTip()), QStringLiteral("<i>eve</i>"));
}

TEST_F(StatusPanel, NoStoredConnectionShowsEmptyLines) {
  // With no stored connection, both the address text and its tooltip are empty.
  ServiceStatusManager::getInstance().clearConnectionInfo();
  panel.updateStatus(SS_IDLE, PObject());
  auto* address = panel.findChild<QLabel*>(QLatin1String(MainStatusWidget::kAddressValueName));
  EXPECT_TRUE(shownText(address->text()).isEmpty());
  EXPECT_TRUE(address->toolTip().isEmpty());
}

}  // namespace
