/*
 * Runs a sheet modally: exec() places and shows it over its window, installs an application-wide
 * event filter and spins a local QEventLoop until done() or quit() exits it. While it runs, the
 * filter re-centres the sheet on window resizes and swallows input aimed elsewhere in the window,
 * and Tab stays among the sheet's widgets. m_loop, m_ending, m_run_again and m_quit_pending carry
 * state between exec(), done(), quit() and the destructor.
 */
#include "platform/uikit/velm_sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>

#include "platform/uikit/dpi_info.h"
#include "platform/uikit/velm_mask.h"

namespace {

// Room left between a sheet and the edges of its window (design pixels).
constexpr int kWindowMargin = 16;

// Paint, resize and timer events are not listed, so the window beneath keeps drawing while input
// is held back.
bool IsInputEvent(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A parented sheet becomes a child of the parent's top-level window, so place() and swallows() can
// treat parentWidget() as that window.
VelmSheet::VelmSheet(QWidget* parent) : QFrame(parent != nullptr ? parent->window() : nullptr) {
  if (parent == nullptr) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
  }
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  hide();
}

VelmSheet::~VelmSheet() {
  // Destroyed inside its own exec(): the filter is removed and the loop exits, and exec() then
  // sees its QPointer null and returns without touching members.
  if (m_loop != nullptr) {
    qApp->removeEventFilter(this);
    m_loop->exit(kQuit);
  }
  removeMask();
}

void VelmSheet::attachMask(VelmMask* mask) {
  removeMask();
  m_mask = mask;
}

void VelmSheet::removeMask() {
  // The mask never runs code of its own that could be on the stack here.
  delete m_mask.data();
  m_mask.clear();
}

void VelmSheet::focusFirstChild() {
  // Walks the focus chain until it comes back to the sheet, focusing the first enabled descendant
  // that takes Tab; with none, the sheet itself takes focus.
  for (QWidget* widget = nextInFocusChain(); widget != nullptr && widget != this;
       widget = widget->nextInFocusChain()) {
    if (isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled()) {
      widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  setFocus(Qt::OtherFocusReason);
}

int VelmSheet::exec() {
  // A nested call never opens a second loop; if the running one was ending, m_run_again makes it
  // loop once more instead of returning.
  if (m_loop != nullptr) {
    if (m_ending) m_run_again = true;
    return kAlreadyRunning;
  }
  // A quit() made while no exec() ran but a mask was laid ends this run at once and takes the mask
  // with it.
  if (m_quit_pending) {
    m_quit_pending = false;
    removeMask();
    return kQuit;
  }
  m_result = kQuit;
  place();
  showOverWindow();
  qApp->installEventFilter(this);

  QEventLoop loop;
  m_loop = &loop;
  QPointer<VelmSheet> self(this);
  int result = kQuit;
  do {
    m_ending = false;
    m_run_again = false;
    // The loop's exit code is the result passed to done(); after a run-again it is the code of the
    // latest exit.
    result = loop.exec(QEventLoop::DialogExec);
    if (self.isNull()) return result;  // destroyed by a handler that ran inside the loop
    // A mask laid for the run that goes on replaced the earlier one: show it.
    if (m_run_again) showOverWindow();
  } while (m_run_again);

  // Clearing m_loop first means later quit() and done() calls no longer try to exit this loop.
  m_loop = nullptr;
  m_ending = false;
  qApp->removeEventFilter(this);
  hide();
  removeMask();
  // A pending quit never outlives this exec(), so it cannot end a later one.
  m_quit_pending = false;
  return result;
}

void VelmSheet::showOverWindow() {
  if (!m_mask.isNull()) {
    m_mask->show();
    m_mask->raise();
  }
  show();
  raise();
  // For a parented sheet window() is the top-level window, which is activated so keys reach the
  // sheet.
  window()->activateWindow();
  focusFirstChild();
}

void VelmSheet::quit() {
  if (m_loop != nullptr) {
    // Clearing m_run_again makes a quit win over an exec() request that arrived while the run was
    // ending.
    m_run_again = false;
    done(kQuit);
  } else if (hasMask()) {
    m_quit_pending = true;
  }
}

void VelmSheet::done(int result) {
  m_result = result;
  if (m_loop == nullptr) return;
  m_ending = true;
  m_loop->exit(result);
}

void VelmSheet::place() {
  adjustSize();
  QWidget* window = parentWidget();
  if (window == nullptr) return;
  const int margin = DPIinfo::getInstance().scaled(kWindowMargin);
  // Width is the larger of the size hint and minimumWidth, capped at the window width less both
  // margins: hint 300, minimum 340 in a 400-wide window with margin 16 gives 340; in a 300-wide
  // window, 268.
  const int width = qMin(qMax(sizeHint().width(), minimumWidth()), qMax(window->width() - 2 * margin, 0));
  const int height = qMin(heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height(),
                          qMax(window->height() - 2 * margin, 0));
  // Centres the sheet; the height uses heightForWidth at that width when the layout reports one,
  // else the hint, capped the same way.
  setGeometry((window->width() - width) / 2, (window->height() - height) / 2, width, height);
}

bool VelmSheet::swallows(QObject* receiver, QEvent* event) const {
  QWidget* window = parentWidget();
  // Only input events aimed at widgets count; a parentless sheet swallows nothing.
  if (window == nullptr || !receiver->isWidgetType() || !IsInputEvent(event)) return false;
  auto* widget = static_cast<QWidget*>(receiver);
  // Input to the sheet and its descendants passes; anything else in the same window, such as a
  // button beside the sheet, is eaten.
  return widget->window() == window && widget != this && !isAncestorOf(widget);
}

bool VelmSheet::eventFilter(QObject* watched, QEvent* event) {
  // The filter is application-wide, so it also sees the window's resizes and re-centres the sheet.
  if (watched == parentWidget() && event->type() == QEvent::Resize) place();
  return swallows(watched, event);
}

void VelmSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && userMayDismiss()) done(kQuit);
  // Keys never travel on to the window beneath, where Escape or Return would act on it.
  event->accept();
}

void VelmSheet::closeEvent(QCloseEvent* event) {
  // A sheet the user may not dismiss refuses to close while running; otherwise closing ends the
  // run with kQuit.
  if (m_loop != nullptr && !userMayDismiss()) {
    event->ignore();
    return;
  }
  if (m_loop != nullptr) done(kQuit);
  event->accept();
}

bool VelmSheet::focusNextPrevChild(bool next) {
  // Tab stays among the sheet's own widgets.
  QList<QWidget*> chain;
  for (QWidget* widget = nextInFocusChain(); widget != nullptr && widget != this;
       widget = widget->nextInFocusChain()) {
    if (isAncestorOf(widget) && widget->isVisibleTo(this) && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus) != 0) {
      chain.append(widget);
    }
  }
  // With no focusable widget, Tab is still consumed, so focus never leaves the sheet.
  if (chain.isEmpty()) return true;
  const int count = chain.size();
  const int current = chain.indexOf(window()->focusWidget());
  int target = next ? current + 1 : current - 1;
  // Focus outside the chain sends Tab to the first widget and Shift+Tab to the last; otherwise the
  // index wraps: Tab from the last of 3 gives (3 + 3) % 3 = 0, the first.
  if (current < 0) target = next ? 0 : count - 1;
  chain.at((target + count) % count)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}
