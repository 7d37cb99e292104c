#pragma once

#include <QWidget>

class QKeyEvent;

// A form for UserInputDialog: it checks its own fields and marks the bad ones. Return or Enter
// reaching it is sigEnterPressed, Escape sigEscPressed; other keys stop here. GUI thread only.
class UserInputWidget : public QWidget {
  Q_OBJECT

 public:
  explicit UserInputWidget(QWidget* parent);

  // internalValidate(); when false, performValidateFail() first.
  bool validate();

  virtual bool internalValidate() = 0;
  // Marks the fields that made internalValidate() fail.
  virtual void performValidateFail() = 0;

 signals:
  void sigEnterPressed();
  void sigEscPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
