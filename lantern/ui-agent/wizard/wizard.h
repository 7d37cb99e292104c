#pragma once

#include <QWidget>

#include "lantern/ui-agent/connection_info.h"

class ConnectionWidget;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SummaryWidget;
class VelmButton;
class VelmFootbar;
class VelmIconButton;
class VelmMessageSheet;
class WizardTitleWidget;

// The window that links an unconnected agent to a backup server: the connection page, then the
// summary page. It never talks to warden: its signals go to the hub, and the controller calls
// back with the outcome. While a request runs it shows a modal busy sheet, which ends when the
// controller answers or when the wizard is hidden. GUI thread only.
class Wizard : public QWidget {
  Q_OBJECT

 public:
  enum PageType { PT_CONNECTION = 0, PT_SUMMARY = 1 };
  static constexpr int kWidth = 620;
  static constexpr int kHeight = 410;
  static constexpr const char kConnectButtonName[] = "wizard_connect";
  static constexpr const char kCancelButtonName[] = "wizard_cancel";
  static constexpr const char kHelpButtonName[] = "wizard_help";

  explicit Wizard(QWidget* parent = nullptr);

  // Fixes the window at kWidth by kHeight scaled, or larger where the texts of its language need
  // more room on either page; the summary page then shows all its rows without scrolling.
  void fitDesignSize();

  void showConnectionPage();
  // Fills the summary from the status store's last answer and shows it.
  void showSummaryPage();
  // Shows the error of a protocol code; 4101 asks for a two-step code and connects again.
  void setError(int code);
  void clearConnectionInfo();

  PageType currentPage() const;
  ConnectionWidget* connectionPage() const { return m_connection; }
  SummaryWidget* summaryPage() const { return m_summary; }
  WizardTitleWidget* titleWidget() const { return m_title; }
  VelmMessageSheet* busySheet() const { return m_connecting_msgbox; }

 signals:
  void sigShowAboutWindow();
  void sigShowHelpWindow();
  void sigConnectServer(ConnectionInfo info);
  void sigCancelAuth();
  void sigConfirmAuth(int backup_type);

 public slots:
  void slotQuitMsgSheet();
  void slotChangeConnectButtonState(bool enabled);
  void slotConnectClicked();
  void slotCancelClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void initialize();
  void setAuthAuthing(bool is_cancel);
  void handleOtp(const QString& otp);

  QVBoxLayout* m_main_v_layout = nullptr;
  WizardTitleWidget* m_title = nullptr;
  QStackedWidget* m_wizard_page = nullptr;
  ConnectionWidget* m_connection = nullptr;
  SummaryWidget* m_summary = nullptr;
  QScrollArea* m_scroll_area = nullptr;
  QLabel* m_shadow = nullptr;
  VelmFootbar* m_footbar = nullptr;
  VelmIconButton* m_help_btn = nullptr;
  VelmButton* m_connect_btn = nullptr;
  VelmButton* m_cancel_btn = nullptr;
  VelmMessageSheet* m_connecting_msgbox = nullptr;
};
