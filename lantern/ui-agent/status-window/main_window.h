#pragma once

#include <QVector>
#include <QWidget>

#include "common/activity/log_data.h"
#include "common/base/service_status.h"
#include "common/value/pobject.h"

class EventTableWidget;
class ExpandedHeader;
class MainStatusWidget;
class VelmMessageSheet;

// The status window: the status panel above the foldable activity list. Escape or close hides
// it; setBlock lays a "Disconnecting..." sheet over it. GUI thread only.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 720;
  static constexpr int kUnfoldedHeight = 485;
  static constexpr int kFoldedHeight = 205;

  explicit MainWindow(QWidget* parent = nullptr);

  void updateStatus(const ServiceStatus& status, const PObject& content);
  void insertLog(QVector<LogData> logs);
  void clearLogs();
  // true: runs the modal sheet and returns only once setBlock(false) ends it.
  void setBlock(bool is_block);

  MainStatusWidget* statusWidget() const { return m_status_widget; }
  EventTableWidget* eventTable() const { return m_event_table_widget; }
  ExpandedHeader* header() const { return m_expaned_btn; }
  bool isExpanded() const { return m_expaned; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private slots:
  void slotExpandBtnClicked();

 private:
  void initialize();
  void fixSize();

  MainStatusWidget* m_status_widget = nullptr;
  ExpandedHeader* m_expaned_btn = nullptr;
  EventTableWidget* m_event_table_widget = nullptr;
  VelmMessageSheet* m_blocker = nullptr;
  bool m_expaned = true;
};
