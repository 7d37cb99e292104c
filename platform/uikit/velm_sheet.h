#pragma once

#include <QFrame>
#include <QPointer>

class QEventLoop;
class VelmMask;

// What message and input sheets share: a panel that runs modally over its window.
//
// A sheet with a parent lives inside the parent's top-level window (a child widget, centred,
// above the window's mask), so it hides when that window hides and shows in grab(); while
// exec() runs it swallows keyboard and mouse input meant for anything else in that window. A
// sheet without a parent is an application-modal window of its own.
//
// exec() shows the sheet and runs a local event loop (queued signals keep arriving) until
// done() or quit(). A quit() while no exec() runs counts only while a mask is laid for the sheet
// (VelmMask::createMask): the next exec() then returns at once. Both that pending quit and the
// mask end when exec() returns, so a quit made when no mask is laid never ends a later exec().
// An exec() called after a quit() but before the ended exec() has returned (a handler run inside
// it asks for the sheet again, as a request sent anew after a prompt does) returns at once and
// makes the running exec() go on with the sheet and the mask then laid, until the next quit().
// GUI thread only; the sheet may be destroyed inside its own exec().
class VelmSheet : public QFrame {
  Q_OBJECT

 public:
  // exec()'s result when the user confirmed.
  static constexpr int kConfirmed = 1024;
  static constexpr int kQuit = 0;
  // exec() while it already runs (it goes on when it was ending).
  static constexpr int kAlreadyRunning = -1;

  explicit VelmSheet(QWidget* parent);
  ~VelmSheet() override;

  int exec();
  // Ends a running exec() with kQuit, or marks one as pending while the mask is laid.
  void quit();
  bool isRunning() const { return m_loop != nullptr; }
  // The running exec() was told to end and will return once the code that told it does.
  bool isEnding() const { return m_ending && !m_run_again; }
  bool hasMask() const { return !m_mask.isNull(); }

  // Used by VelmMask::createMask; the sheet removes the mask when exec() returns.
  void attachMask(VelmMask* mask);

 protected:
  // Ends exec() with `result`.
  void done(int result);
  // Whether the user may dismiss the sheet by Escape or by closing it.
  virtual bool userMayDismiss() const = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void place();
  void showOverWindow();
  void removeMask();
  void focusFirstChild();
  bool swallows(QObject* receiver, QEvent* event) const;

  QEventLoop* m_loop = nullptr;  // the running exec()'s loop
  int m_result = kQuit;
  bool m_quit_pending = false;
  bool m_ending = false;     // the running exec() was told to end and has not returned yet
  bool m_run_again = false;  // ... and is to go on instead
  QPointer<VelmMask> m_mask;
};
