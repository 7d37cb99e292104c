// The sentence of each kind of activity entry, plain and rich.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTextDocument>

#include "common/activity/log_type.h"
#include "lantern/ui-agent/status-window/event_text.h"
#include "lantern/ui-agent/texts/strtab.h"

namespace {

using EventText::toEventString;
using StrTable::LoadStr;

// The id is always 1, and event is the raw JSON text the sentence is built from.
LogData entry(int type, const char* event) {
  LogData log;
  log.id = 1;
  log.type = type;
  log.event = event;
  return log;
}

// Renders the HTML and returns the text a reader would see, so rich output can be compared with a
// plain sentence.
QString shown(const QString& rich) {
  QTextDocument document;
  document.setHtml(rich);
  return document.toPlainText();
}

// The opening tag that wraps each highlighted value in the rich form.
const QString kOpen = QStringLiteral("<span style=\"color: #0086E6\">");

struct SentenceCase {
  int type;
  const char* event;
  const char* plain;
};

TEST(EventText, SentencesOfTheListedTypes) {
  // The edge cases are: cbt true appends [CBT]; a numeric error_code where a string is read gives
  // an empty code; an unknown auth code gives an empty reason; the device sentence leaves
  // device_name out; "%1" in a value stays literal; an empty object gives the generic message;
  // invalid JSON or a non-string task_name gives an empty name.
  const SentenceCase cases[] = {
      {velmhbx::TASK_START, R"({"task_name":"Daily"})", "The backup task Daily has started."},
      {velmhbx::RESTORE_FINISH, R"({"task_name":"T","destination":"C:\\r"})", "The restore task C:\\r was completed."},
      {velmhbx::PC_UPLOAD_VOLUME_START, R"({"volume_name":"E:","cbt":true})",
       "Starting to read and upload the volume content of E:. [CBT]"},
      {velmhbx::PC_UPLOAD_VOLUME_START, R"({"volume_name":"E:"})",
       "Starting to read and upload the volume content of E:."},
      {velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR, R"({"volume_name":"D:","error_code":"5"})",
       "Failed to take a snapshot for D:. (Error Code: 5)"},
      {velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR, R"({"volume_name":"D:","error_code":5})",
       "Failed to take a snapshot for D:. (Error Code: )"},
      {velmhbx::PC_AUTH_ERROR, R"({"error_code":4100})",
       "You are not authorized to use this service. (Reason:Your account has been disabled.)"},
      {velmhbx::PC_AUTH_ERROR, R"({"error_code":1234})", "You are not authorized to use this service. (Reason:)"},
      {velmhbx::VERIFICATION_REPORT_SUCCESS, R"({"device_name":"PC1"})", "The screenshot for device  is complete."},
      {velmhbx::DEVICE_CONNECT, R"({"server_ip":"10.0.0.1","username":"%1"})",
       "Connected to the server 10.0.0.1 via the account %1."},
      {velmhbx::TASK_WARNING, R"({})", "An unknown internal error occurred. Please contact Velmarin Technical Support."},
      {velmhbx::TASK_START, "not json", "The backup task  has started."},
      {velmhbx::TASK_START, R"({"task_name":7})", "The backup task  has started."},
  };
  for (const SentenceCase& c : cases) {
    const LogData log = entry(c.type, c.event);
    EXPECT_EQ(toEventString(log, false), QString::fromUtf8(c.plain)) << c.type << " " << c.event;
    // The rich form shows the same sentence cut to the list's width (HTML folds runs of blanks).
    const QString cut = QFontMetrics(QApplication::font())
                            .elidedText(QString::fromUtf8(c.plain), Qt::ElideRight, EventText::kRichWidth, 0);
    // simplified() on both sides because HTML collapses blanks; "task  has", with two blanks,
    // renders with one.
    EXPECT_EQ(shown(toEventString(log, true)).simplified(), cut.simplified()) << c.type << " " << c.event;
  }
}

TEST(EventText, RichFormHighlightsEachValue) {
  const LogData task = entry(velmhbx::TASK_START, R"({"task_name":"Daily"})");
  EXPECT_EQ(toEventString(task, true), QStringLiteral("The backup task ") + kOpen +
                                           QStringLiteral("Daily</span> has started."));
  const LogData snap = entry(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR, R"({"volume_name":"D:","error_code":"5"})");
  const QString rich = toEventString(snap, true);
  // Both the volume and the error code are highlighted, with the volume first.
  EXPECT_EQ(rich.count(kOpen), 2);
  EXPECT_LT(rich.indexOf(QStringLiteral("D:")), rich.indexOf(QStringLiteral("5</span>")));
}

TEST(EventText, ReasonAndReadErrorCodeAreNeverHighlighted) {
  // The reason text is never wrapped, even for a code that has a reason.
  EXPECT_FALSE(toEventString(entry(velmhbx::PC_AUTH_ERROR, R"({"error_code":4096})"), true).contains(kOpen));
  const LogData read = entry(velmhbx::PC_READ_SNAPSHOT_ERROR, R"({"error_code":"21"})");
  // The read error code appears in the plain form but is not wrapped in the rich form.
  EXPECT_TRUE(toEventString(read, false).endsWith(QStringLiteral("(Error Code: 21)")));
  EXPECT_FALSE(toEventString(read, true).contains(kOpen));
}

TEST(EventText, OutsideValuesAreEscapedInTheRichForm) {
  // In the rich form, <, > and & inside a value are escaped within the span; the plain form keeps
  // them as they are.
  const LogData log = entry(velmhbx::PATH_RESTORE, R"({"path":"<img src=x>&"})");
  const QString rich = toEventString(log, true);
  EXPECT_FALSE(rich.contains(QStringLiteral("<img")));
  EXPECT_TRUE(rich.contains(kOpen + QStringLiteral("&lt;img src=x&gt;&amp;</span>")));
  EXPECT_EQ(toEventString(log, false), QStringLiteral("Restore path <img src=x>& restored."));
}

TEST(EventText, AuthReasons) {
  // Each listed code maps to one string-table entry; code 0 maps to none and gives an empty
  // string.
  EXPECT_EQ(EventText::getAuthErrorMsg(4096), LoadStr(StrTable::err_user_not_found));
  EXPECT_EQ(EventText::getAuthErrorMsg(4105), LoadStr(StrTable::err_user_no_privilege));
  EXPECT_EQ(EventText::getAuthErrorMsg(4110), LoadStr(StrTable::err_service_offline_short));
  EXPECT_EQ(EventText::getAuthErrorMsg(53249), LoadStr(StrTable::err_ip_not_allow));
  EXPECT_EQ(EventText::getAuthErrorMsg(53250), LoadStr(StrTable::err_different_server_short));
  EXPECT_TRUE(EventText::getAuthErrorMsg(0).isEmpty());
}

}  // namespace
