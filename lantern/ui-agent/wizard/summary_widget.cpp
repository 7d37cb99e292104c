/*
 * Fills the summary page's nine rows and runs the flow for changing the backup type. The setters
 * turn server values into row text: plain values are cut to kValueWidth with the whole text kept
 * in a tool tip, and source types and retention policies become localized wording. Clicking the
 * backup-type link opens an administrator account dialog. Each OK sends auth_admin through the
 * hub, and slotHandleQueryServiceDone takes only answers sent for this page while a dialog is
 * held. A success opens the selection dialog that sets m_backup_type and the link. quitInputDialog
 * ends any held dialog before a new one is made.
 */
#include "lantern/ui-agent/wizard/summary_widget.h"

#include "lantern/ui-agent/wizard/display_label.h"

#include <QApplication>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/literal_tool_tip.h"
#include "lantern/ui-agent/otp_prompt.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/combo_box_select_widget.h"
#include "lantern/ui-agent/user-input-dialog/input_account_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/message_box.h"

using StrTable::LoadStr;

namespace {

// Design pixels. Nine rows of one line and a retention policy of two fit the wizard's design
// height; a row is as high as its lines need with kRowPadding above and below, at least
// kRowHeight, so that wrapped names and values never run into the next row.
constexpr int kRowHeight = 24;
constexpr int kRowPadding = 3;
// A row never grows past this: ten lines, twice what the longest retention policy of five rules
// takes in any language, so that a server's counts of any length cannot push the wizard's
// buttons off the screen.
constexpr int kMaxRowHeight = 200;
constexpr int kRowSpacing = 20;
constexpr int kMargin = 20;
constexpr int kTopMargin = 12;
// The error code that is answered by prompting for a one-time password and sending the request
// again.
constexpr int kOtpRequired = 4101;
// The error code shown when the held dialog does not contain an account form.
constexpr int kInternalError = 20480;
// Source types of a backup task, as the server sends them.
constexpr int kSourceBareMetal = 1;
constexpr int kSourceSystemVolumes = 2;
constexpr int kSourceCustomVolumes = 3;

// Puts ", " only between items. An empty list gives an empty string, which setElided can then show
// as none().
QString joined(const QStringList& items) {
  QString text;
  for (const QString& item : items) {
    if (!text.isEmpty()) text += QStringLiteral(", ");
    text += item;
  }
  return text;
}

// Localized text for a value the server left out.
QString none() { return LoadStr(StrTable::desc_backup_source_none); }

// Builds the auth_admin request from the form's account and password. Both the first send and the
// OTP resend use it, so both carry the same credentials.
PObject adminRequest(const InputAccountWidget* form) {
  PObject request;
  request["action"] = "auth_admin";
  request["username"] = form->getAccount().toStdString();
  request["password"] = form->getPassword().toStdString();
  return request;
}

}  // namespace

SummaryWidget::SummaryWidget(QWidget* parent) : QWidget(parent) {
  using namespace StrTable;
  const DPIinfo& dpi = DPIinfo::getInstance();
  auto* layout = new QVBoxLayout;
  m_ip = new DisplayLabel;
  m_username = new DisplayLabel;
  m_template_name = new DisplayLabel;
  m_share_name = new DisplayLabel;
  m_backup_source = new DisplayLabel;
  m_backup_type_label = new DisplayLabel;
  m_permissioned_user = new DisplayLabel;
  m_permissioned_group = new DisplayLabel;
  m_retention_policy = new DisplayLabel;
  // This list is indexed in step with rows(), so the order of both lists must match.
  const int names[] = {desc_address,          desc_username,          desc_template_name,
                       desc_backup_share_dest, desc_backup_source,    desc_backup_type,
                       desc_permissioned_user, desc_permissioned_group, desc_retention_policy};
  const QList<DisplayLabel*> all = rows();
  // The names take kValueWidth, or less where every name of the language is shorter: the value
  // takes what the page leaves beside them, and the retention policy's rules, one a line, then
  // fit their line in more languages.
  int name_width = 0;
  for (int i = 0; i < all.size(); ++i) {
    all[i]->setDescription(LoadStr(names[i]));
    all[i]->description()->ensurePolished();
    // The widest natural name width among all nine rows, measured after polishing so that the
    // style sheet's bold font counts.
    name_width = std::max(name_width, all[i]->description()->sizeHint().width());
  }
  name_width = std::min(name_width, dpi.scaled(kValueWidth));
  // At scale 1 with a 150-pixel name, this gives 608 - 2*20 - 150 - 20 = 398. The spacing uses
  // getDPI, just as DisplayLabel::setSpacing does, so the subtracted gap matches the gap the
  // layout actually leaves.
  const int value_width =
      dpi.scaled(kWidth) - 2 * dpi.scaled(kMargin) - name_width - static_cast<int>(kRowSpacing * dpi.getDPI());
  for (DisplayLabel* row : all) {
    row->setSpacing(kRowSpacing);
    // Values come from the server: shown as written, never as markup.
    if (row != m_backup_type_label) row->value()->setTextFormat(Qt::PlainText);
    row->setMetrics(name_width, value_width, dpi.scaled(kRowHeight), dpi.scaled(kMaxRowHeight), dpi.scaled(kRowPadding));
  }
  // The page's own words are shown whole, on more lines where a language needs them.
  for (DisplayLabel* row : {m_backup_source, m_backup_type_label, m_retention_policy}) row->setValueWraps(true);
  // Only this value is rich text, so that its anchor can be drawn and clicked. Opening external
  // links is off so that a click emits linkActivated instead of following the href. Mouse-only
  // link interaction keeps the text itself from being selected.
  QLabel* link = m_backup_type_label->value();
  link->setObjectName(QLatin1String(kBackupTypeLinkName));
  link->setTextFormat(Qt::RichText);
  link->setOpenExternalLinks(false);
  link->setContextMenuPolicy(Qt::NoContextMenu);
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  // The page starts out showing and holding the PC type until setBackupType or the selection
  // dialog changes it.
  showBackupTypeLink(velmhbx::PC);
  m_backup_type = velmhbx::PC;

  for (DisplayLabel* row : {m_ip, m_username, m_template_name, m_share_name, m_backup_source, m_backup_type_label,
                            m_permissioned_user, m_permissioned_group, m_retention_policy}) {
    layout->addWidget(row);
  }
  // The stretch keeps the rows packed at the top when the page is taller than they need.
  layout->addStretch(1);
  layout->setSpacing(0);
  QPalette white = palette();
  white.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
  setPalette(white);
  setAutoFillBackground(true);

  connect(link, &QLabel::linkActivated, this, &SummaryWidget::slotShowUserInputDialog);
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  // Requests go out through the hub, and every page's answers come back through it. The slot
  // filters them by sender.
  connect(this, &SummaryWidget::sigQueryService, hub, &GlobalConnecter::sigQueryService);
  connect(hub, &GlobalConnecter::sigQueryServiceDone, this, &SummaryWidget::slotHandleQueryServiceDone);
  // There is no bottom margin, so the stretch runs to the page's edge.
  layout->setContentsMargins(dpi.scaled(kMargin), dpi.scaled(kTopMargin), dpi.scaled(kMargin), 0);
  setLayout(layout);
}

QList<DisplayLabel*> SummaryWidget::rows() const {
  return {m_ip, m_username, m_template_name, m_share_name, m_backup_source,
          m_backup_type_label, m_permissioned_user, m_permissioned_group, m_retention_policy};
}

// Values are cut at kValueWidth, not at the row's computed value width. The tool tip always
// carries the whole text. Example: an empty template name becomes none(), while an empty IP stays
// empty because none_when_empty is false.
void SummaryWidget::setElided(DisplayLabel* row, const QString& text, bool none_when_empty) {
  const QString whole = text.isEmpty() && none_when_empty ? none() : text;
  const int width = DPIinfo::getInstance().scaled(kValueWidth);
  row->setValue(QFontMetrics(QApplication::font()).elidedText(whole, Qt::ElideRight, width, 0));
  row->setToolTip(literalToolTip(whole));
}

void SummaryWidget::setIp(const QString& text) { setElided(m_ip, text, false); }

void SummaryWidget::setUsername(const QString& text) { setElided(m_username, text, false); }

void SummaryWidget::setTemplateName(const QString& text) { setElided(m_template_name, text, true); }

void SummaryWidget::setShareName(const QString& text) {
  setElided(m_share_name, text, true);
  // Source type 0 matches no case and falls to none(). So an empty share name replaces any source
  // set before it, but not one set after it.
  if (text.isEmpty()) setBackupSource(0);
}

void SummaryWidget::setPermissionedUser(const QStringList& users) { setElided(m_permissioned_user, joined(users), true); }

void SummaryWidget::setPermissionedGroup(const QStringList& groups) {
  setElided(m_permissioned_group, joined(groups), true);
}

// Source text is not cut: this row wraps, so the whole localized wording shows. Any type other
// than 1, 2 or 3 shows none().
void SummaryWidget::setBackupSource(int source_type) {
  QString text;
  switch (source_type) {
    case kSourceBareMetal: text = LoadStr(StrTable::desc_backup_source_bare_metal); break;
    case kSourceSystemVolumes: text = LoadStr(StrTable::desc_backup_source_sys_vol); break;
    // The page has no list of volumes: the marker is dropped.
    case kSourceCustomVolumes:
      // trimmed() removes only the spaces left at the two ends of the text. Spaces around a marker
      // in the middle stay.
      text = LoadStr(StrTable::desc_backup_source_custom_vol).replace(QStringLiteral("%1"), QString()).trimmed();
      break;
    default: text = none(); break;
  }
  m_backup_source->setValue(text);
  m_backup_source->setToolTip(literalToolTip(text));
}

// Any type other than PC shows the server wording. The name is HTML-escaped because the label
// renders rich text. The href is never followed, and the slot does not read it.
void SummaryWidget::showBackupTypeLink(int type) {
  const QString name = LoadStr(type == velmhbx::PC ? StrTable::desc_backup_type_pc : StrTable::desc_backup_type_server);
  m_backup_type_label->setValue(
      QStringLiteral("<a style='color:#0086E6; text-decoration:none; ' href='#backup_type'>%1</a>").arg(name.toHtmlEscaped()));
  m_backup_type_label->setToolTip(literalToolTip(name));
}

// The type is stored exactly as given, even a value that is neither PC nor SERVER. Such a value is
// shown with the server wording.
void SummaryWidget::setBackupType(velmhbx::BackupType type) {
  m_backup_type = type;
  showBackupTypeLink(type);
}

void SummaryWidget::setRetentionPolicy(const QString& policy) {
  using namespace StrTable;
  // The JSON is cut at the first NUL, because fromJson fails when bytes follow the document.
  QByteArray bytes = policy.toUtf8();
  const int nul = bytes.indexOf('\0');
  if (nul >= 0) bytes.truncate(nul);
  const QJsonDocument document = QJsonDocument::fromJson(bytes);
  // Unparsable text or a non-object gives an empty object, which ends as the single none() line.
  const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
  QStringList lines;
  // Only the JSON boolean true selects keep-all. The string "true" falls through to the numbered
  // rules.
  if (object.contains(QLatin1String("keep_all")) && object.value(QLatin1String("keep_all")) == QJsonValue(true)) {
    lines << LoadStr(radio_button_keep_all);
  } else {
    const struct {
      const char* key;
      int description;
      int unit;
    } rules[] = {{"keep_days", keep_days_description, keep_days},
                 {"gfs_days", gfs_days_description, gfs_days},
                 {"gfs_weeks", gfs_weeks_description, gfs_weeks},
                 {"gfs_months", gfs_months_description, gfs_months},
                 {"gfs_years", gfs_years_description, gfs_years}};
    for (const auto& rule : rules) {
      // Rules are listed in the table's order, and keys missing from the object add no line.
      if (!object.contains(QLatin1String(rule.key))) continue;
      const QJsonValue count = object.value(QLatin1String(rule.key));
      // The count stays on the line of its unit and of the words before it.
      lines << LoadStr(rule.description) + QChar(QChar::Nbsp) + (count.isString() ? count.toString() : QString()) +
                   QChar(QChar::Nbsp) + LoadStr(rule.unit);
    }
  }
  if (lines.isEmpty()) lines << none();
  // One rule a line: each is a clause of its own, written to start a line in every language, and
  // no language's comma then stands beside another's.
  const QString text = lines.join(QLatin1Char('\n'));
  m_retention_policy->setValue(text);
  m_retention_policy->setToolTip(literalToolTip(text));
}

void SummaryWidget::slotShowUserInputDialog() {
  // m_next_state is set only when the click came from the link label. A success with any other
  // sender closes the dialog without opening the selection dialog.
  if (sender() == m_backup_type_label->value()) m_next_state = USI_BACKUP;
  auto* form = new InputAccountWidget(nullptr);
  // Any dialog still held is ended before the new one replaces it in m_input_dialog.
  quitInputDialog();
  m_input_dialog = new UserInputDialog(form, nullptr);
  m_input_dialog->setWindowTitle(LoadStr(StrTable::app_name));
  UserInputDialog* dialog = m_input_dialog;
  // Each OK sends a request, and the dialog stays open. Only a successful answer in
  // slotHandleQueryServiceDone closes it.
  connect(dialog, &UserInputDialog::sigOkClicked, this, [this, form] { emit sigQueryService(this, adminRequest(form)); });
  // exec runs a local event loop, so the hub's answer is handled while this call is still waiting.
  dialog->exec();
}

void SummaryWidget::slotHandleQueryServiceDone(const QObject* sender, PObject response) {
  // Answers to other senders, or ones arriving after the dialog is gone, are dropped.
  if (sender != this || m_input_dialog.isNull()) return;
  m_input_dialog->quitMask();
  if (response.hasMember("error")) {
    const int code = static_cast<int>(response["error"]["code"].asInt64());
    if (code == kOtpRequired) {
      QString otp;
      // If getOtp does not return 0, nothing is sent, and the account dialog stays open.
      if (getOtp(m_input_dialog, otp) == 0) handleOtp(otp);
    } else {
      // On any other error the dialog stays open, so the account can be entered again.
      showWarningMsg(LoadStr(StrTable::app_name), ErrorHelper::fromProtocolError(code), m_input_dialog);
    }
    return;
  }
  // The state is reset after each success, so a later success from another sender does not reopen
  // the selection dialog.
  m_input_dialog->quit();
  if (m_next_state == USI_BACKUP) showChangeBackupType();
  m_next_state = USI_NONE;
}

void SummaryWidget::handleOtp(const QString& otp) {
  // The held dialog may contain the selection form rather than the account form. In that case the
  // internal error is shown and no request is sent.
  auto* form = qobject_cast<InputAccountWidget*>(m_input_dialog->getInputWidget());
  if (form == nullptr) {
    showWarningMsg(LoadStr(StrTable::app_name), ErrorHelper::fromProtocolError(kInternalError), m_input_dialog);
    return;
  }
  PObject request = adminRequest(form);
  request["otp"] = otp.toStdString();
  emit sigQueryService(this, request);
}

void SummaryWidget::showChangeBackupType() {
  auto* form = new ComboBoxSelectWidget(nullptr);
  quitInputDialog();
  m_input_dialog = new UserInputDialog(form, nullptr);
  m_input_dialog->setWindowTitle(LoadStr(StrTable::edit_backup_type));
  m_input_dialog->setDescription(LoadStr(StrTable::change_backup_type));
  form->insertItem(velmhbx::PC, true, LoadStr(StrTable::desc_backup_type_pc));
  form->insertItem(velmhbx::SERVER, true, LoadStr(StrTable::desc_backup_type_server));
  UserInputDialog* dialog = m_input_dialog;
  // The dialog is closed before the selection is read. The selection is stored whatever it is, but
  // the link is redrawn only for PC or SERVER.
  connect(dialog, &UserInputDialog::sigOkClicked, this, [this, form, dialog] {
    dialog->quit();
    const int selection = form->getSelection();
    m_backup_type = static_cast<velmhbx::BackupType>(selection);
    if (selection == velmhbx::PC || selection == velmhbx::SERVER) showBackupTypeLink(selection);
  });
  dialog->exec();
}

// Calling this with no dialog held does nothing. deleteLater lets the dialog outlive any of its
// own events still being handled. The pointer is cleared now instead of waiting for the deletion.
void SummaryWidget::quitInputDialog() {
  if (m_input_dialog.isNull()) return;
  m_input_dialog->quit();
  m_input_dialog->deleteLater();
  m_input_dialog = nullptr;
}
