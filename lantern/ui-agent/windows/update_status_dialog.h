#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class VelmButton;

// The application-modal box shown while warden migrates its databases or after that failed:
// the agent picture, one message and OK. OK or close rejects it. GUI thread only.
class UpdateStatusDialog : public QDialog {
 public:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 148;
  static constexpr const char kOkButtonName[] = "update_status_ok";

  explicit UpdateStatusDialog(QWidget* parent = nullptr);

  void setText(const QString& msg);
  // true shows the OK button, false hides it.
  void hideOkButton(bool enable);

 private:
  QVBoxLayout* m_main_v_layout = nullptr;
  QHBoxLayout* m_info_h_layout = nullptr;
  QLabel* m_app_icon = nullptr;
  QLabel* m_desc = nullptr;
  VelmButton* m_ok_button = nullptr;
};
