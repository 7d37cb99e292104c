// The status window: sizes, folding, keys, blocking, and the activity list it carries.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <ctime>

#include "common/activity/log_type.h"
#include "lantern/ui-agent/status-window/event_table_widget.h"
#include "lantern/ui-agent/status-window/expanded_header.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/velm_icon_button.h"
#include "platform/uikit/velm_message_sheet.h"
#include "tests/support/qt_sheet_driver.h"

namespace {

// The id serves as the time offset and the task name; id 8 gives time 1700000008 and task T8.
QVector<LogData> batch(std::initializer_list<int> ids) {
  QVector<LogData> logs;
  for (int id : ids) {
    LogData log;
    log.id = id;
    log.time = 1700000000ULL + static_cast<quint64>(id);
    log.type = velmhbx::TASK_START;
    log.event = "{\"task_name\":\"T" + std::to_string(id) + "\"}";
    logs.push_back(log);
  }
  return logs;
}

// Reads each row's id from Qt::UserRole of the event column, top row first.
QVector<int> shownIds(const EventTableWidget& list) {
  QVector<int> ids;
  for (int row = 0; row < list.table()->rowCount(); ++row) {
    ids.push_back(list.table()->item(row, EventTableWidget::CT_EVENT)->data(Qt::UserRole).toInt());
  }
  return ids;
}

// The destructor unsets the variable even when an ASSERT leaves the test early.
class ScaleGuard {
 public:
  explicit ScaleGuard(const char* factor) { setenv(DPIinfo::kScaleVariable, factor, 1); }
  ~ScaleGuard() { unsetenv(DPIinfo::kScaleVariable); }
};

TEST(ActivityList, NewestFirstSkipsKnownIdsAndKeepsAHundred) {
  // tzset applies UTC at once for the time column.
  setenv("TZ", "UTC", 1);
  tzset();
  EventTableWidget list;
  list.insertLogs(batch({5, 6, 7}));
  EXPECT_EQ(shownIds(list), (QVector<int>{7, 6, 5}));
  // Ids 6 and 7 are already shown and are skipped; only 8 goes on top.
  list.insertLogs(batch({6, 7, 8}));
  EXPECT_EQ(shownIds(list), (QVector<int>{8, 7, 6, 5}));
  // 1700000008 is eight seconds past 1700000000, hence :28.
  EXPECT_EQ(list.table()->item(0, EventTableWidget::CT_TIME)->text(), QStringLiteral("2023-11-14 22:13:28"));
  EXPECT_EQ(list.table()->item(0, EventTableWidget::CT_TIME)->toolTip(), QStringLiteral("2023-11-14 22:13:28"));
  EXPECT_EQ(list.table()->item(0, EventTableWidget::CT_EVENT)->toolTip(), QStringLiteral("The backup task T8 has started."));
  // The event cell shows a rich QLabel, while the item's tooltip holds the plain sentence.
  auto* label = qobject_cast<QLabel*>(list.table()->cellWidget(0, EventTableWidget::CT_EVENT));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->text().contains(QStringLiteral("<span style=\"color: #0086E6\">T8</span>")));

  QVector<LogData> many;
  // Ids 9 to 105 add 97 rows, making 101 distinct ids (5 to 105). The limit keeps the newest
  // hundred, 105 down to 6, so 5 is dropped.
  for (int id = 9; id <= 105; ++id) many += batch({id});
  list.insertLogs(many);
  ASSERT_EQ(list.table()->rowCount(), EventTableWidget::kMaxRows);
  EXPECT_EQ(shownIds(list).front(), 105);
  EXPECT_EQ(shownIds(list).back(), 6);

  list.clearLogs();
  // After clearLogs, only the new batch is shown.
  list.insertLogs(batch({1, 2}));
  EXPECT_EQ(shownIds(list), (QVector<int>{2, 1}));
}

TEST(StatusWindow, SizesFoldingAndTheSameRowsAfterUnfolding) {
  MainWindow window;
  // Unfolded, the window is 720 x 485; folding hides the list and leaves 720 x 205.
  EXPECT_EQ(window.size(), QSize(720, 485));
  window.insertLog(batch({1, 2}));
  window.show();
  // Space on the header folds the list, and clicking the header's button unfolds it.
  QTest::keyClick(window.header(), Qt::Key_Space);
  EXPECT_FALSE(window.isExpanded());
  EXPECT_EQ(window.size(), QSize(720, 205));
  EXPECT_FALSE(window.eventTable()->isVisible());
  window.header()->button()->click();
  EXPECT_EQ(window.size(), QSize(720, 485));
  EXPECT_TRUE(window.eventTable()->isVisible());
  // The same rows come back after unfolding.
  EXPECT_EQ(shownIds(*window.eventTable()), (QVector<int>{2, 1}));
}

TEST(StatusWindow, ScaledSizes) {
  ScaleGuard scale("1.5");
  MainWindow window;
  // 720 x 1.5 = 1080 and 485 x 1.5 = 727.5, shown as 727; folded, 205 x 1.5 = 307.5 gives 307, so
  // the fraction is dropped.
  EXPECT_EQ(window.size(), QSize(1080, 727));
  window.header()->button()->click();
  EXPECT_EQ(window.size(), QSize(1080, 307));
}

TEST(StatusWindow, HeaderTakesTabFocusAndEscapeHides) {
  MainWindow window;
  window.show();
  window.activateWindow();
  EXPECT_EQ(window.header()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  EXPECT_EQ(window.header()->accessibleName(), QStringLiteral("Recent activities"));
  // Escape hides the window, and showing it again brings it back unfolded.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  window.show();
  EXPECT_TRUE(window.isExpanded());
}

TEST(StatusWindow, BlockReturnsOnlyAfterUnblock) {
  MainWindow window;
  window.show();
  window.setBlock(false);  // not blocked: nothing happens
  bool sheet_seen = false;
  // The callback runs when the sheet appears. It records the sheet's text and queues the unblock
  // on a zero timer, which fires inside setBlock(true)'s wait. Without the queued unblock,
  // setBlock(true) would never return.
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget* sheet) {
    sheet_seen = static_cast<VelmMessageSheet*>(sheet)->text() == QStringLiteral("Disconnecting...");
    QTimer::singleShot(0, [&] { window.setBlock(false); });
  });
  window.setBlock(true);
  EXPECT_TRUE(sheet_seen);
}

}  // namespace
