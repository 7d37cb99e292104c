/*
 * Builds the status window as a vertical stack of the status panel, the foldable header and the
 * activity list, and forwards status answers and log rows to the panel and the list it owns. A
 * click on the header flips m_expaned, shows or hides the list and calls fixSize, which sets the
 * window's fixed size from kWidth plus the panel's extraWidth and from the folded or unfolded
 * height. A processing sheet, parented to the window and hidden at start, is run modally over a
 * translucent mask by setBlock(true) and ended by setBlock(false).
 */
#include "lantern/ui-agent/status-window/main_window.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "lantern/ui-agent/status-window/event_table_widget.h"
#include "lantern/ui-agent/status-window/expanded_header.h"
#include "lantern/ui-agent/status-window/main_status_widget.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/velm_mask.h"
#include "platform/uikit/velm_message_sheet.h"

using StrTable::LoadStr;
using namespace StrTable;  // the row ids

namespace {
// The unfolded and folded design heights differ by 485 - 205 = 280, which is this list height, so
// folding takes off exactly the list's room.
constexpr int kStatusHeight = 150;
constexpr int kListHeight = 280;
constexpr int kBlockAlpha = 20;
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle(LoadStr(app_name));
  initialize();
}

void MainWindow::initialize() {
  DPIinfo& dpi = DPIinfo::getInstance();
  auto* layout = new QVBoxLayout;
  m_status_widget = new MainStatusWidget;
  m_event_table_widget = new EventTableWidget;
  m_expaned_btn = new ExpandedHeader;

  m_blocker = new VelmMessageSheet(VelmMessageSheet::Processing, LoadStr(desc_wizard_disconnect), this);
  m_blocker->hide();

  m_expaned = true;
  m_expaned_btn->setTitle(LoadStr(desc_recently_activity));

  // A white window brush with auto fill makes the whole window paint white, margins included.
  QPalette white = palette();
  white.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
  setPalette(white);
  setAutoFillBackground(true);

  layout->addWidget(m_status_widget);
  layout->addSpacing(dpi.scaled(4));
  layout->addWidget(m_expaned_btn);
  layout->addSpacing(dpi.scaled(4));
  layout->addWidget(m_event_table_widget);
  layout->setSpacing(0);
  layout->setContentsMargins(dpi.scaled(20), dpi.scaled(10), dpi.scaled(20), dpi.scaled(5));

  connect(m_expaned_btn, &ExpandedHeader::clicked, this, &MainWindow::slotExpandBtnClicked);
  setLayout(layout);

  // Only heights are fixed here; widths come from the window's fixed width set in fixSize.
  m_status_widget->setFixedHeight(dpi.scaled(kStatusHeight));
  m_event_table_widget->setFixedHeight(dpi.scaled(kListHeight));
  fixSize();
}

void MainWindow::fixSize() {
  DPIinfo& dpi = DPIinfo::getInstance();
  // Wider only where a language's status panel needs it.
  setFixedSize(dpi.scaled(kWidth) + m_status_widget->extraWidth(),
               dpi.scaled(m_expaned ? kUnfoldedHeight : kFoldedHeight));
}

void MainWindow::updateStatus(const ServiceStatus& status, const PObject& content) {
  m_status_widget->updateStatus(status, content);
}

void MainWindow::insertLog(QVector<LogData> logs) { m_event_table_widget->insertLogs(logs); }

void MainWindow::clearLogs() { m_event_table_widget->clearLogs(); }

void MainWindow::setBlock(bool is_block) {
  if (is_block) {
    // A black overlay at alpha 20 of 255 dims the window; exec then runs the sheet's own loop, so
    // this call returns only after a later event calls setBlock(false) and reaches quit.
    VelmMask::createMask(m_blocker, this, QColor(0, 0, 0, kBlockAlpha));
    m_blocker->exec();
  } else {
    m_blocker->quit();
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) close();
  // Every key press is accepted, so none travels on to a parent widget.
  event->accept();
}

void MainWindow::slotExpandBtnClicked() {
  m_expaned = !m_expaned;
  m_expaned_btn->setExpanded(m_expaned);
  m_event_table_widget->setVisible(m_expaned);
  fixSize();
}
