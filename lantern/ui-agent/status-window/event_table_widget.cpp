/*
 * Builds the activity list as two stacked tables: a one-row title table holding the column
 * captions, and the list table below it. Both get the same fixed first-column width, so the
 * captions line up with the rows. insertLogs puts each new entry on top. The entry's sentence is
 * drawn by a rich-text label laid over an item that keeps the entry id and the plain tool tip.
 * insertLogs then trims the list to kMaxRows, and clearLogs empties it. The newest id shown is
 * read back from row 0, so rows must stay newest first.
 */
#include "lantern/ui-agent/status-window/event_table_widget.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "lantern/ui-agent/status-window/event_text.h"
#include "lantern/ui-agent/status-window/filled_text.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/style_manager.h"

using StrTable::LoadStr;
using namespace StrTable;  // the row ids

namespace {
constexpr int kEventColumnWidth = 440;
constexpr int kRowHeight = 28;
constexpr int kTitleHeight = 30;

// Gives both tables the same look: no headers, no selection, no editing, no horizontal scrolling,
// and rows kRowHeight tall after DPI scaling.
void setCommonTableLook(QTableWidget* table) {
  DPIinfo& dpi = DPIinfo::getInstance();
  table->setContentsMargins(0, 0, 0, 0);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->horizontalScrollBar()->setDisabled(true);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setDefaultSectionSize(dpi.scaled(kRowHeight));
  table->setShowGrid(false);
}
}  // namespace

EventTableWidget::EventTableWidget(QWidget* parent) : QWidget(parent) {
  DPIinfo& dpi = DPIinfo::getInstance();
  // The captions are a one-row table rather than a header view, so their CT_EVENT column can take
  // exactly the list's fixed width.
  m_title = new QTableWidget(1, 2);
  setCommonTableLook(m_title);
  m_title->setFocusPolicy(Qt::NoFocus);
  m_title->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_title->setColumnWidth(CT_EVENT, dpi.scaled(kEventColumnWidth));
  // CT_TIME takes the rest of the width, as the list's CT_TIME does through Stretch below.
  m_title->horizontalHeader()->setStretchLastSection(true);
  // White header text reads at 4.5:1 or more on this blue.
  m_title->setStyleSheet(dpi.getScaledStyleSheet(QStringLiteral(
      "QTableWidget { background-color: #3F6E8C; color: #FFFFFF; padding: 0px; margin: 0px; border: none;"
      " padding-left: 8px; }")));
  m_title->setItem(0, CT_EVENT, new QTableWidgetItem(LoadStr(desc_event)));
  m_title->setItem(0, CT_TIME, new QTableWidgetItem(LoadStr(desc_time)));
  m_title->setFixedHeight(dpi.scaled(kTitleHeight));

  // Starts with no rows; rows only come through insertLogs.
  m_table = new QTableWidget(0, 2);
  setCommonTableLook(m_table);
  // Eliding applies to item text, which here is the time column. The event cells show labels whose
  // text EventText has already cut.
  m_table->setTextElideMode(Qt::ElideLeft);
  m_table->setWordWrap(false);
  m_table->horizontalHeader()->setSectionResizeMode(CT_EVENT, QHeaderView::Fixed);
  m_table->setColumnWidth(CT_EVENT, dpi.scaled(kEventColumnWidth));
  m_table->horizontalHeader()->setSectionResizeMode(CT_TIME, QHeaderView::Stretch);
  m_table->setStyleSheet(dpi.getScaledStyleSheet(QStringLiteral(
      "QTableWidget { outline: none; background-color: white; color: #505A64; padding: 0px; margin: 0px;"
      " border: none; padding-left: 8px; } QTableWidget::item { border-bottom: 1px solid #EBF0F5; }")));
  m_table->verticalScrollBar()->setStyleSheet(
      StyleManager::getInstance().getStyleSheet(QStringLiteral("component.scrollbar"), false));

  m_main_v_layout = new QVBoxLayout(this);
  const int margin = dpi.scaled(1);
  // The one-pixel margin leaves room for the border the widget's own style sheet draws around both
  // tables.
  m_main_v_layout->setContentsMargins(margin, margin, margin, margin);
  m_main_v_layout->setSpacing(0);
  m_main_v_layout->addWidget(m_title);
  m_main_v_layout->addWidget(m_table);
  setObjectName(QStringLiteral("QUEUETABLEWIDGET"));
  // A plain QWidget subclass paints its style-sheet border only with this attribute set.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(dpi.getScaledStyleSheet(QStringLiteral("QWidget#QUEUETABLEWIDGET { border: 1px solid #3F6E8C; }")));
}

void EventTableWidget::insertLogs(const QVector<LogData>& logs) {
  const QString label_sheet = StyleManager::getInstance().getStyleSheet(QStringLiteral("component.lineedit_label"), false);
  for (const LogData& log : logs) {
    // Skips any entry whose id is not above the top row's. Since logs ascend, each inserted entry
    // becomes the new top. Example: top id 7 and logs 6, 7, 8, 9: 6 and 7 are skipped, 8 goes on
    // top, then 9 above it.
    if (m_table->rowCount() > 0 && m_table->item(0, CT_EVENT)->data(Qt::UserRole).toInt() >= log.id) continue;
    m_table->insertRow(0);
    // Table items cannot draw rich text, so the sentence goes into a label set as the cell widget.
    auto* label = new QLabel;
    label->setStyleSheet(label_sheet);
    // Always rich: the sentence's values are escaped, so "&lt;" must never show as written.
    label->setTextFormat(Qt::RichText);
    label->setText(EventText::toEventString(log, true));
    auto* item = new QTableWidgetItem;
    item->setData(Qt::ToolTipRole, literalToolTip(EventText::toEventString(log, false)));
    // The id that the skip check at the top of the loop reads back from row 0.
    item->setData(Qt::UserRole, log.id);
    m_table->setItem(0, CT_EVENT, item);
    m_table->setCellWidget(0, CT_EVENT, label);
    // The time is cut to its low 32 bits before conversion to local time.
    const QString time =
        QDateTime::fromSecsSinceEpoch(static_cast<quint32>(log.time)).toString(QLatin1String(kTimeFormat));
    auto* time_item = new QTableWidgetItem(time);
    time_item->setToolTip(time);
    m_table->setItem(0, CT_TIME, time_item);
  }
  // Trimming after the loop drops the oldest rows, which sit at the bottom. Example: 98 rows plus
  // 5 new ones make 103, cut back to 100.
  if (m_table->rowCount() > kMaxRows) m_table->setRowCount(kMaxRows);
}

// With no rows left, the next insertLogs accepts any id, because the skip check needs a row 0.
void EventTableWidget::clearLogs() { m_table->setRowCount(0); }
