#pragma once

#include <QWidget>

#include "common/base/service_status.h"
#include "common/value/pobject.h"

class QLabel;
class QTextEdit;
class VelmButton;

// The upper panel of the status window: what the agent is doing (picture, title, details) and the
// stored server address and user name. Values from outside are escaped before they enter rich
// text. GUI thread only.
class MainStatusWidget : public QWidget {
 public:
  static constexpr const char kTitleColour[] = "#9096A0";
  static constexpr const char kHeadingColour[] = "#0086E5";
  static constexpr int kValueWidth = 230;
  static constexpr const char kTitleName[] = "status_title";
  static constexpr const char kAddressValueName[] = "address_value";
  static constexpr const char kUserValueName[] = "user_value";

  explicit MainStatusWidget(QWidget* parent = nullptr);

  // Refreshes the panel for one status answer.
  void updateStatus(ServiceStatus status, const PObject& content);
  // How much wider than its design the panel is, for the longest title or detail line of the
  // language.
  int extraWidth() const { return m_extra_width; }

  // The picture key last shown, for tests and screenshots.
  QString statusImageKey() const { return m_status_image_key; }

 private:
  void updateIdleInfo(const PObject& content);
  void updateTransferInfo(const PObject& content);
  void updateErrorInfo(const PObject& content);
  void setTitle(int text_id, const QString& image_key);

  QLabel* m_status_icon = nullptr;
  QLabel* m_status_display = nullptr;
  int m_extra_width = 0;
  QTextEdit* m_detail_info = nullptr;
  QLabel* m_cb_icon = nullptr;
  QLabel* m_server_info = nullptr;
  QLabel* m_address = nullptr;
  QLabel* m_address_value = nullptr;
  QLabel* m_user = nullptr;
  QLabel* m_user_value = nullptr;
  VelmButton* m_login_portal_btn = nullptr;
  QString m_status_image_key;
};
