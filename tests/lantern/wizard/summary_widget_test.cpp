// The summary page: its rows and the administrator exchange that changes the backup type.
#include "lantern/ui-agent/wizard/summary_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <climits>
#include <functional>

#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/user-input-dialog/combo_box_select_widget.h"
#include "lantern/ui-agent/user-input-dialog/input_account_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "lantern/ui-agent/wizard/display_label.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/message_box.h"
#include "platform/uikit/styled_widgets.h"
#include "platform/uikit/velm_input_sheet.h"
#include "tests/lantern/support/loopback_fixture.h"
#include "tests/support/qt_sheet_driver.h"

namespace {

// Runs `action` on the first visible widget of class T, polled from the running event loop.
template <typename T>
void WhenVisible(std::function<void(T*)> action) {
  // The timer has no parent and polls every 10 ms. It is stopped and scheduled for deletion before
  // `action` runs, so an action that spins its own event loop cannot make the timer fire again and
  // run the action twice.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* found = qobject_cast<T*>(widget);
      if (found != nullptr && found->isVisible()) {
        timer->stop();
        timer->deleteLater();
        action(found);
        return;
      }
    }
  });
  timer->start(10);
}

// Indexes into rows() in display order: kIp is 0, kUsers 6, kRetention 8.
enum Row { kIp, kUser, kTemplate, kShare, kSource, kType, kUsers, kGroups, kRetention };

// Tool tips are rich text, and turning them into plain text lets the test compare what is shown.
// For an IP of "<i>srv</i>", the plain text keeps the literal tags only if the tip escaped them,
// which a later check relies on.
QString shownToolTip(const QWidget* widget) {
  QTextDocument document;
  document.setHtml(widget->toolTip());
  return document.toPlainText();
}

// One policy JSON, the text expected in the retention row, and how many rule lines that text has,
// which decides the height check.
struct RetentionCase {
  const char* policy;
  const char* text;
  int rules;
};

// How high the lines of `label`'s text are, wrapped at the label's width.
int wrappedHeight(const QLabel* label) {
  // A rectangle of unbounded height with word wrap at the label's content width yields the height
  // all wrapped lines need.
  return QFontMetrics(label->font())
      .boundingRect(QRect(0, 0, label->contentsRect().width(), INT_MAX), Qt::TextWordWrap, label->text())
      .height();
}

TEST(SummaryRows, RetentionPolicies) {
  // Cases show that keep_all true wins over other keys. keep_all false alone, text that is not
  // JSON, and a JSON array all give "None". Lines come out as days, then the day, week, month and
  // year versions, whatever the key order. Each count and unit are joined by the UTF-8 no-break
  // space.
  const RetentionCase cases[] = {
      {R"({"keep_all":true,"keep_days":"30"})", "Keep all versions", 1},
      {R"({"keep_all":false})", "None", 1},
      {R"({"keep_all":false,"keep_days":"30","gfs_weeks":"4"})",
       "Keep all the versions for\xc2\xa0" "30\xc2\xa0" "days\n"
       "Keep the latest version of the week for\xc2\xa0" "4\xc2\xa0weeks",
       2},
      // A count that is not a text: the unit follows the words with nothing between.
      {R"({"keep_days":30})", "Keep all the versions for\xc2\xa0\xc2\xa0" "days", 1},
      {R"({"gfs_years":"1","gfs_months":"2","gfs_weeks":"3","gfs_days":"4","keep_days":"5"})",
       "Keep all the versions for\xc2\xa0" "5\xc2\xa0" "days\n"
       "Keep the latest version of the day for\xc2\xa0" "4\xc2\xa0" "days\n"
       "Keep the latest version of the week for\xc2\xa0" "3\xc2\xa0weeks\n"
       "Keep the latest version of the month for\xc2\xa0" "2\xc2\xa0months\n"
       "Keep the latest version of the year for\xc2\xa0" "1\xc2\xa0years",
       5},
      {"not json", "None", 1},
      {"[1,2]", "None", 1},
  };
  SummaryWidget page;
  page.setFixedWidth(SummaryWidget::kWidth);
  // Shown and exposed so layouts give real heights; the IP row's height is the one-line reference.
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  const int one_line = page.rows()[kIp]->height();
  int last_height = 0;
  for (const RetentionCase& c : cases) {
    page.setRetentionPolicy(QString::fromUtf8(c.policy));
    // Lets the layout catch up with the new text before heights are read.
    QApplication::processEvents();
    const DisplayLabel* row = page.rows()[kRetention];
    EXPECT_EQ(row->value()->text(), QString::fromUtf8(c.text)) << c.policy;
    // The row is as high as the policy's lines: one rule one line, as the other rows; more rules
    // more lines, every one of them shown.
    EXPECT_LE(wrappedHeight(row->value()), row->value()->height()) << c.policy;
    if (c.rules == 1) {
      EXPECT_EQ(row->height(), one_line) << c.policy;
    } else {
      // A multi-rule row must be taller than one line and than the previous case's row. Both
      // multi-rule cases follow a single-rule case, so in practice the bound is one line.
      EXPECT_GT(row->height(), qMax(one_line, last_height)) << c.policy;
    }
    last_height = row->height();
  }
}

// A server may send a count of any length: the row grows only so far (the wizard grows with its
// page), and the tool tip holds the whole policy.
TEST(SummaryRows, AnEndlessRetentionCountKeepsTheRowBounded) {
  SummaryWidget page;
  page.setFixedWidth(SummaryWidget::kWidth);
  // 5000 copies of "12 " with the last space trimmed give a count of 14999 characters.
  const QString count = QStringLiteral("12 ").repeated(5000).trimmed();
  page.setRetentionPolicy(QStringLiteral(R"({"keep_days":"%1"})").arg(count));
  const DisplayLabel* row = page.rows()[kRetention];
  // The bound is 200 scaled through DPIinfo, so the check holds at any screen scaling.
  EXPECT_LE(row->height(), DPIinfo::getInstance().scaled(200));
  EXPECT_GT(row->height(), page.rows()[kIp]->height());
  EXPECT_TRUE(shownToolTip(row).contains(count));
}

TEST(SummaryRows, ValuesNoneJoinedElidedAndPlain) {
  SummaryWidget page;
  // Of the source values tried, only 2 has a text; 0, 1 and 4 show "None", as does an empty share
  // name.
  page.setBackupSource(1);
  page.setShareName(QString());
  EXPECT_EQ(page.rows()[kShare]->value()->text(), QStringLiteral("None"));
  EXPECT_EQ(page.rows()[kSource]->value()->text(), QStringLiteral("None"));
  for (int type : {0, 4}) {
    page.setBackupSource(type);
    EXPECT_EQ(page.rows()[kSource]->value()->text(), QStringLiteral("None"));
  }
  page.setBackupSource(2);
  EXPECT_EQ(page.rows()[kSource]->value()->text(), QStringLiteral("System volumes backup"));

  page.setBackupType(static_cast<velmhbx::BackupType>(1));
  EXPECT_EQ(page.getBackupType(), 1);
  // The type row's value is a link whose text names the type, while the row's tool tip holds the
  // plain name.
  EXPECT_TRUE(page.rows()[kType]->value()->text().contains(QStringLiteral(">Physical server</a>")));
  EXPECT_EQ(page.rows()[kType]->toolTip(), QStringLiteral("Physical server"));

  page.setPermissionedUser({QStringLiteral("alice"), QStringLiteral("bob")});
  EXPECT_EQ(page.rows()[kUsers]->value()->text(), QStringLiteral("alice, bob"));
  // A list of only empty strings shows "None", the same as an empty list.
  page.setPermissionedGroup({QString(), QString()});
  EXPECT_EQ(page.rows()[kGroups]->value()->text(), QStringLiteral("None"));
  page.setPermissionedGroup({});
  EXPECT_EQ(page.rows()[kGroups]->value()->text(), QStringLiteral("None"));

  // A long name with markup in it: the users row must show it as plain text, cut with the ellipsis
  // U+2026, while the tool tip keeps the whole joined list.
  const QString long_name = QStringLiteral("<b>") + QString(200, QLatin1Char('n'));
  page.setPermissionedUser({long_name, QStringLiteral("x")});
  QLabel* users = page.rows()[kUsers]->value();
  EXPECT_EQ(users->textFormat(), Qt::PlainText);
  EXPECT_TRUE(users->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(shownToolTip(page.rows()[kUsers]), long_name + QStringLiteral(", x"));

  page.setIp(QStringLiteral("<i>srv</i>"));
  EXPECT_EQ(page.rows()[kIp]->value()->textFormat(), Qt::PlainText);
  EXPECT_EQ(page.rows()[kIp]->value()->text(), QStringLiteral("<i>srv</i>"));
  EXPECT_EQ(shownToolTip(page.rows()[kIp]), QStringLiteral("<i>srv</i>"));
  page.setTemplateName(QString());
  EXPECT_EQ(page.rows()[kTemplate]->value()->text(), QStringLiteral("None"));
}

// Each test drives the administrator exchange against the fixture's scripted `warden`, which also
// records every request it receives.
class SummaryExchange : public lanterntest::LoopbackFixture {
 protected:
  void clickLink() {
    QLabel* link = page.findChild<QLabel*>(QLatin1String(SummaryWidget::kBackupTypeLinkName));
    // Emits the backup-type link's linkActivated signal directly, as a click would. The whole
    // exchange runs inside this call, so every dialog handler has to be armed before it.
    QMetaObject::invokeMethod(link, "linkActivated", Qt::DirectConnection, Q_ARG(QString, QStringLiteral("#")));
  }
  // Fills the administrator dialog once it shows and presses OK.
  static void AnswerAdmin() {
    testsupport::WhenShown(QLatin1String(InputAccountWidget::kAccountName), [](QWidget* account) {
      QWidget* dialog = account->window();
      static_cast<QLineEdit*>(account)->setText(QStringLiteral("admin"));
      dialog->findChild<QLineEdit*>(QLatin1String(InputAccountWidget::kPasswordName))->setText(QStringLiteral("pw"));
      dialog->findChild<QPushButton*>(QLatin1String(UserInputDialog::kOkButtonName))->click();
    });
  }
  // An answer carrying an error object with the given code and a fixed reason.
  static PObject error(int code) {
    PObject answer;
    answer["error"]["code"] = code;
    answer["error"]["reason"] = "r";
    return answer;
  }

  SummaryWidget page;
};

TEST_F(SummaryExchange, CodePromptResendAndPhysicalServer) {
  // The first auth_admin request gets error 4101, after which the test expects the code sheet.
  warden->script("auth_admin", {error(4101), 0, false});
  AnswerAdmin();
  testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [this](QWidget* sheet) {
    // Re-scripted before the code is submitted, so the second auth_admin request, the one carrying
    // the code, gets an empty object, which this exchange takes as success.
    warden->script("auth_admin", {PObject(), 0, false});
    sheet->findChild<QLineEdit*>(QLatin1String(VelmInputSheet::kEditName))->setText(QStringLiteral("654321"));
    sheet->findChild<QPushButton*>(QLatin1String(VelmInputSheet::kOkButtonName))->click();
  });
  // Then the type dialog: PC first and current; choose the physical server.
  bool pc_first = false;
  // The type dialog is found by polling for a visible ComboBoxSelectWidget. The handler records
  // whether PC is both first and current, then picks the second item and presses OK.
  WhenVisible<ComboBoxSelectWidget>([&pc_first](ComboBoxSelectWidget* form) {
    QComboBox* combo = form->comboBox();
    pc_first = combo->currentIndex() == 0 && combo->itemText(0) == QStringLiteral("PC");
    combo->setCurrentIndex(1);
    form->window()->findChild<QPushButton*>(QLatin1String(UserInputDialog::kOkButtonName))->click();
  });
  clickLink();
  EXPECT_TRUE(pc_first);
  EXPECT_EQ(page.getBackupType(), velmhbx::SERVER);
  EXPECT_EQ(page.rows()[kType]->toolTip(), QStringLiteral("Physical server"));
  const std::vector<PObject> requests = warden->requests();
  // Exactly two requests: the first with the account and no otp member, the second with the code
  // typed into the sheet.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0]["action"].asString(), "auth_admin");
  EXPECT_EQ(requests[0]["username"].asString(), "admin");
  EXPECT_FALSE(requests[0].hasMember("otp"));
  EXPECT_EQ(requests[1]["otp"].asString(), "654321");
}

TEST_F(SummaryExchange, RefusedAccountWarnsAndTheDialogStays) {
  // Error 4098 is expected to bring up a message box over the administrator dialog, not to close
  // it.
  warden->script("auth_admin", {error(4098), 0, false});
  AnswerAdmin();
  bool dialog_stayed = false;
  testsupport::WhenShown(QLatin1String(kMessageBoxName), [&](QWidget* box) {
    dialog_stayed = page.inputDialog() != nullptr && page.inputDialog()->isVisible();
    box->close();
    // The reject is put off to the next event-loop turn, so it runs once the message box has
    // closed; rejecting ends the exchange, and the type stays PC.
    QTimer::singleShot(0, [this] { page.inputDialog()->reject(); });
  });
  clickLink();
  EXPECT_TRUE(dialog_stayed);
  EXPECT_EQ(page.getBackupType(), velmhbx::PC);
}

TEST_F(SummaryExchange, AnswersForAnotherSenderChangeNothing) {
  QObject other;
  PObject accepted;
  // The slot is called directly and through the hub's signal, both with a sender that is not the
  // page. An answer that would succeed otherwise must leave the type and the dialog untouched.
  page.slotHandleQueryServiceDone(&other, accepted);
  emit GlobalConnecter::getInstance()->sigQueryServiceDone(&other, accepted);
  EXPECT_EQ(page.getBackupType(), velmhbx::PC);
  EXPECT_EQ(page.inputDialog(), nullptr);
}

}  // namespace
