#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The application-modal window with the program's icon, name and version. Escape hides it.
// GUI thread only.
class AboutWindow : public QWidget {
 public:
  static constexpr int kWidth = 440;
  static constexpr int kHeight = 178;
  static constexpr int kIconSize = 72;
  // The version warden also reports to the server.
  static constexpr int kMajor = 2;
  static constexpr int kMinor = 0;
  static constexpr int kMini = 4;
  static constexpr const char kBuild[] = "0621";

  explicit AboutWindow(QWidget* parent = nullptr);

  QString versionText() const;
  QLabel* iconLabel() const { return m_app_icon_label; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QVBoxLayout* m_main_v_layout = nullptr;
  QHBoxLayout* m_info_h_layout = nullptr;
  QVBoxLayout* m_text_v_layout = nullptr;
  QLabel* m_app_icon_label = nullptr;
  QLabel* m_app_name_label = nullptr;
  QLabel* m_version_label = nullptr;
};
