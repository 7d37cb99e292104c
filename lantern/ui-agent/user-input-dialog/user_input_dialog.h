#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class VelmButton;
class VelmMessageSheet;
class UserInputWidget;

// The frame of every small form: a description line, the form, OK and Cancel. OK (or Return in
// the form) validates the form; on valid input it masks the dialog, emits sigOkClicked (the
// caller reads the form and sends its request there) and runs the "Processing..." sheet until
// the caller calls quitMask() (failure: the dialog stays for another attempt) or quit()
// (success). Cancel (or Escape in the form) rejects the dialog, then emits sigCancelClicked.
// The dialog owns the form. GUI thread only.
class UserInputDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 500;
  static constexpr int kHeight = 200;
  static constexpr int kDescriptionHeight = 30;
  static constexpr int kFormSpacing = 8;
  static constexpr const char kOkButtonName[] = "user_input_dialog_ok";
  static constexpr const char kCancelButtonName[] = "user_input_dialog_cancel";
  static constexpr const char kDescriptionName[] = "user_input_dialog_description";

  UserInputDialog(UserInputWidget* input_widget, QWidget* parent);

  // The dialog's size in design pixels (kWidth by kHeight unless set): it is fixed at that size
  // scaled whenever it shows, or larger where the texts of its language need more room.
  void setDesignSize(int width, int height);

  // Hides the description for an empty text (a later text does not show it again).
  void setDescription(const QString& description);
  UserInputWidget* getInputWidget() const { return m_input_widget; }
  VelmMessageSheet* processingSheet() const { return m_msg_sheet; }

  // Ends the sheet; the dialog stays open.
  void quitMask();
  // Masks the dialog and runs the sheet, without validating or signalling.
  void createMask();
  // Ends the sheet and closes the dialog.
  void quit();

 signals:
  void sigOkClicked();
  void sigCancelClicked();

 public slots:
  void slotOk();
  void slotCancel();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void layMask();
  void fitSize();

  int m_design_width = kWidth;
  int m_design_height = kHeight;
  VelmMessageSheet* m_msg_sheet = nullptr;
  QLabel* m_desc_label = nullptr;
  UserInputWidget* m_input_widget = nullptr;
  VelmButton* m_ok_btn = nullptr;
  VelmButton* m_cancel_btn = nullptr;
};
