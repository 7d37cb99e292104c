#pragma once

#include <QVector>
#include <QWidget>

#include "common/activity/log_data.h"

class QTableWidget;
class QVBoxLayout;

// The list of recent activities: newest first, at most kMaxRows rows, each the entry's sentence
// (values highlighted, cut to one line, whole in the tool tip) and its local date and time.
// GUI thread only.
class EventTableWidget : public QWidget {
 public:
  enum ColumnType { CT_EVENT = 0, CT_TIME = 1 };
  static constexpr int kMaxRows = 100;
  static constexpr const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

  explicit EventTableWidget(QWidget* parent = nullptr);
  ~EventTableWidget() override = default;

  // Adds the entries (ascending ids) newer than the newest shown, newest on top.
  void insertLogs(const QVector<LogData>& logs);
  void clearLogs();

  // The list itself, for tests.
  QTableWidget* table() const { return m_table; }

 private:
  QVBoxLayout* m_main_v_layout = nullptr;
  QTableWidget* m_title = nullptr;
  QTableWidget* m_table = nullptr;
};
