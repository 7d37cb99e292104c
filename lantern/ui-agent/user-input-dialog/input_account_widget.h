#pragma once

#include <QString>

#include "lantern/ui-agent/user-input-dialog/user_input_widget.h"

class QLineEdit;

// The user-name-and-password form, also the base of the edit-connection form. Both fields are
// required; an empty one gets the error look (dynamic property "error" under the
// "component.lineedit" sheet) when OK is pressed or when the user leaves it empty, and loses it
// once it holds text (checked on editingFinished and, for a field left untouched, on leaving
// it). Texts are handed out exactly as typed. GUI thread only.
class InputAccountWidget : public UserInputWidget {
  Q_OBJECT

 public:
  static constexpr int kFieldWidth = 300;
  static constexpr int kFieldHeight = 30;
  static constexpr const char kLineEditSheet[] = "component.lineedit";
  static constexpr const char kErrorProperty[] = "error";
  static constexpr const char kAccountName[] = "input_account_user";
  static constexpr const char kPasswordName[] = "input_account_password";

  explicit InputAccountWidget(QWidget* parent);

  QString getAccount() const;
  QString getPassword() const;

  bool internalValidate() override;
  void performValidateFail() override;
  // Sets "error" to whether `edit` is empty and re-polishes it.
  void setLineEditError(QLineEdit* edit);

 protected slots:
  void slotCheckInputEmpty();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  QLineEdit* m_account_edit = nullptr;
  QLineEdit* m_password_edit = nullptr;
};
