#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "common/value/pobject.h"
#include "lantern/ui-agent/wizard/backup_type.h"

class DisplayLabel;
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"

// The wizard's second page: what the server will set up for this device, in nine rows. The
// backup type may be changed after an administrator's account is accepted (auth_admin, sent
// through the hub; only answers to this page count). Values from outside are shown as plain
// text, never as markup. GUI thread only.
class SummaryWidget : public QWidget {
  Q_OBJECT

 public:
  enum UserInputState { USI_NONE = 0, USI_BACKUP = 1 };
  // Design pixels: the page's width (the wizard fixes it), the width of a row's name at most
  // (less where the language's names are all shorter) and of the values from the server, which
  // are cut to it.
  static constexpr int kWidth = 608;
  static constexpr int kValueWidth = 270;
  static constexpr const char kBackupTypeLinkName[] = "summary_backup_type_link";

  explicit SummaryWidget(QWidget* parent = nullptr);

  void setIp(const QString& text);
  void setUsername(const QString& text);
  void setBackupType(velmhbx::BackupType type);
  void setPermissionedUser(const QStringList& users);
  void setPermissionedGroup(const QStringList& groups);
  void setBackupSource(int source_type);
  void setRetentionPolicy(const QString& policy);
  void setTemplateName(const QString& text);
  void setShareName(const QString& text);
  velmhbx::BackupType getBackupType() const { return m_backup_type; }

  // The rows in member order, for tests and screenshots.
  QList<DisplayLabel*> rows() const;
  UserInputDialog* inputDialog() const { return m_input_dialog; }

 signals:
  void sigQueryService(const QObject* sender, PObject request);

 public slots:
  void slotHandleQueryServiceDone(const QObject* sender, PObject response);
  void slotShowUserInputDialog();

 private:
  void setElided(DisplayLabel* row, const QString& text, bool none_when_empty);
  void showBackupTypeLink(int type);
  void handleOtp(const QString& otp);
  void showChangeBackupType();
  void quitInputDialog();

  velmhbx::BackupType m_backup_type = velmhbx::PC;
  DisplayLabel* m_ip = nullptr;
  DisplayLabel* m_username = nullptr;
  DisplayLabel* m_template_name = nullptr;
  DisplayLabel* m_share_name = nullptr;
  DisplayLabel* m_backup_source = nullptr;
  DisplayLabel* m_backup_type_label = nullptr;
  DisplayLabel* m_permissioned_user = nullptr;
  DisplayLabel* m_permissioned_group = nullptr;
  DisplayLabel* m_retention_policy = nullptr;
  QPointer<UserInputDialog> m_input_dialog;
  UserInputState m_next_state = USI_NONE;
};
