/*
 * Turns an activity entry into its sentence. It parses the entry's event JSON, picks a text-table
 * row by entry type and fills that row's markers through FilledText. It returns either the whole
 * plain sentence or the cut, highlighted rich form. Four types are built case by case in
 * toEventString; the others go through the singleValueRows table. A type in neither gives the
 * internal-error sentence. getAuthErrorMsg turns an authorisation code into the reason used by the
 * PC_AUTH_ERROR sentence.
 */
#include "lantern/ui-agent/status-window/event_text.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "common/activity/log_type.h"
#include "lantern/ui-agent/status-window/filled_text.h"
#include "lantern/ui-agent/texts/strtab.h"

namespace EventText {
namespace {

using namespace StrTable;  // the row ids

// Which row a type shows and which event member fills its "{...}" marker(s).
struct EventRow {
  // The StrTable row loaded for the type.
  int text_id;
  const char* member;  // fills every named marker of a one-value row; null: none
};

// Rows whose single named marker takes `member`. Types handled separately are not listed.
const QHash<int, EventRow>& singleValueRows() {
  // Built once, on the first call, and shared by every later lookup.
  static const QHash<int, EventRow> rows = {
      {velmhbx::TASK_START, {task_start, "task_name"}},
      {velmhbx::TASK_FINISH, {task_finish, "task_name"}},
      {velmhbx::TASK_CANCEL, {task_cancel, "task_name"}},
      {velmhbx::TASK_ERROR, {task_error, "task_name"}},
      {velmhbx::TASK_PARTIAL_SUCCESS, {task_partial_success, "task_name"}},
      {velmhbx::RESTORE_START, {restore_start, "destination"}},
      {velmhbx::RESTORE_CANCEL, {restore_cancel, "destination"}},
      {velmhbx::RESTORE_FINISH, {restore_finish, "destination"}},
      {velmhbx::RESTORE_ERROR, {restore_error, "destination"}},
      {velmhbx::RESTORE_PARTIAL_SUCCESS, {restore_partial_success, "destination"}},
      {velmhbx::VERIFICATION_PMB_NOT_INSTALLED, {verification_pmb_not_installed, nullptr}},
      {velmhbx::VERIFICATION_PMB_NOT_SUPPORTED, {verification_pmb_not_supported, nullptr}},
      {velmhbx::VERIFICATION_PMB_NO_CLUSTER, {verification_pmb_no_cluster, nullptr}},
      {velmhbx::VERIFICATION_CREATE_IMAGES_ERROR, {verification_create_images_error, ""}},
      {velmhbx::VERIFICATION_CREATE_VIDEO_ERROR, {verification_create_video_error, "task_name"}},
      {velmhbx::VERIFICATION_START, {verification_start, "task_name"}},
      {velmhbx::VERIFICATION_SUCCESS, {verification_success, "task_name"}},
      {velmhbx::VERIFICATION_ERROR, {verification_error, "task_name"}},
      {velmhbx::VERIFICATION_CANCEL, {verification_cancel, "task_name"}},
      {velmhbx::VERIFICATION_REPORT_SUCCESS, {verification_report_success, ""}},
      {velmhbx::VERIFICATION_MOUNT_TEST_ERROR, {verification_mount_test_error, ""}},
      {velmhbx::PMB_WEBAPI_ERROR_POWERON_GUEST, {pmb_webapi_error_poweron_guest, nullptr}},
      {velmhbx::PMB_WEBAPI_ERROR_POWEROFF_GUEST, {pmb_webapi_error_poweroff_guest, nullptr}},
      {velmhbx::PATH_RESTORE, {path_restore, "path"}},
      {velmhbx::PATH_RESTORE_SKIP, {path_restore_skip, "path"}},
      {velmhbx::PATH_RESTORE_OVERWRITE, {path_restore_overwrite, "path"}},
      {velmhbx::PATH_RESTORE_ERROR, {path_restore_error, "path"}},
      {velmhbx::PC_COLLECT_DEVICE_SPEC, {pc_collect_device_spec, nullptr}},
      {velmhbx::PC_TAKE_SNAPSHOT_START, {pc_take_snapshot_start, "volume_name"}},
      {velmhbx::PC_TAKE_SNAPSHOT_FINISH, {pc_take_snapshot_finish, "volume_name"}},
      {velmhbx::PC_TAKE_SNAPSHOT_SET_START, {pc_take_snapshot_set_start, "volume_name"}},
      {velmhbx::PC_TAKE_SNAPSHOT_SET_FINISH, {pc_take_snapshot_set_finish, "volume_name"}},
      {velmhbx::PC_TAKE_SNAPSHOT_SET_FINISH_ERROR, {pc_take_snapshot_set_finish_error, "volume_name"}},
      {velmhbx::PC_UPLOAD_DEVICE_SPEC_START, {pc_upload_device_spec_start, nullptr}},
      {velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH, {pc_upload_device_spec_finish, nullptr}},
      {velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH_ERROR, {pc_upload_device_spec_finish_error, nullptr}},
      {velmhbx::PC_UPLOAD_VOLUME_START, {pc_upload_volume_start, "volume_name"}},
      {velmhbx::PC_UPLOAD_VOLUME_FINISH, {pc_upload_volume_finish, "volume_name"}},
      {velmhbx::PC_UPLOAD_VOLUME_FINISH_ERROR, {pc_upload_volume_finish_error, "volume_name"}},
      {velmhbx::PC_UPDATE_AGENT_ERROR, {log_pc_update_agent_error, nullptr}},
      {velmhbx::PC_SNAPSHOT_NOT_FOUND, {pc_snapshot_not_found, "volume_name"}},
      {velmhbx::REASON_NO_SPACE, {reason_no_space, nullptr}},
      {velmhbx::REASON_NO_PERM, {reason_no_perm, nullptr}},
      {velmhbx::REASON_NO_QUOTA, {reason_no_quota, nullptr}},
      {velmhbx::REASON_READONLY_FS, {reason_readonly_fs, nullptr}},
      {velmhbx::REASON_IO_ERR, {reason_io_err, nullptr}},
      {velmhbx::REASON_DATA_CORRUPT, {reason_data_corrupt, nullptr}},
  };
  return rows;
}

// A member as text: empty when missing or not a JSON string.
QString stringMember(const QJsonObject& event, const char* key) {
  // A missing key gives an undefined value, and a number is not a string, so both give an empty
  // text.
  const QJsonValue value = event.value(QLatin1String(key));
  return value.isString() ? value.toString() : QString();
}

// Every "{name}" of `text` mapped to `value`: one-value rows fill whatever their marker is called
// in the translation.
QHash<QString, QString> everyNamedMarker(const QString& text, const QString& value) {
  QHash<QString, QString> named;
  int at = 0;
  // Pairs each '{' with the next '}' and maps the text between them. Example: "Task {name} at
  // {dest}" maps both "name" and "dest" to `value`. An unclosed '{' ends the scan, and a repeated
  // name maps once.
  while ((at = text.indexOf(QLatin1Char('{'), at)) >= 0) {
    const int close = text.indexOf(QLatin1Char('}'), at + 1);
    if (close < 0) break;
    named.insert(text.mid(at + 1, close - at - 1), value);
    // Scanning resumes after the '}', so one brace never closes two markers.
    at = close + 1;
  }
  return named;
}

QString render(const FilledText& filled, bool use_rich_tag) {
  // Rich form: cut to kRichWidth with values in kHighlightColour. Plain form: the whole filled
  // sentence.
  return use_rich_tag ? filled.elidedRich(kRichWidth, QLatin1String(kHighlightColour)) : filled.plain();
}

}  // namespace

// Any code without a case gives an empty reason.
QString getAuthErrorMsg(int error_code) {
  switch (error_code) {
    case 4096: return StrTable::LoadStr(err_user_not_found);
    case 4100: return StrTable::LoadStr(err_user_expired);
    case 4105: return StrTable::LoadStr(err_user_no_privilege);
    case 4110: return StrTable::LoadStr(err_service_offline_short);
    case 53249: return StrTable::LoadStr(err_ip_not_allow);
    case 53250: return StrTable::LoadStr(err_different_server_short);
    default: return QString();
  }
}

QString toEventString(const LogData& log, bool use_rich_tag) {
  // Text that is not valid JSON, or is not an object, gives an empty object. Every member then
  // reads as empty and the sentence is still built.
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(log.event));
  const QJsonObject event = document.isObject() ? document.object() : QJsonObject();

  switch (log.type) {
    case velmhbx::DEVICE_CONNECT: {
      // Numbered markers: %1 takes server_ip and %2 takes username.
      const FilledText filled(StrTable::LoadStr(log_connection), {},
                              {stringMember(event, "server_ip"), stringMember(event, "username")});
      return render(filled, use_rich_tag);
    }
    case velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR: {
      const FilledText filled(StrTable::LoadStr(pc_take_snapshot_finish_error),
                              {{QStringLiteral("volume_name"), stringMember(event, "volume_name")},
                               {QStringLiteral("error_code"), stringMember(event, "error_code")}},
                              {});
      return render(filled, use_rich_tag);
    }
    case velmhbx::PC_AUTH_ERROR: {
      const QJsonValue code = event.value(QLatin1String("error_code"));
      // The code is read here as a JSON number, unlike the string reads elsewhere. A missing or
      // non-number code becomes 0, which hits the default case and gives an empty reason.
      const int error_code = code.isDouble() ? code.toInt() : 0;
      const FilledText filled(StrTable::LoadStr(err_heartbeat_auth), {}, {getAuthErrorMsg(error_code)});
      // The filled sentence again as a template with no values, so it has no spans. Its rich form
      // is still cut and escaped, but the reason is not highlighted.
      const FilledText unmarked(filled.plain(), {}, {});
      return render(use_rich_tag ? unmarked : filled, use_rich_tag);
    }
    case velmhbx::PC_READ_SNAPSHOT_ERROR: {
      const QString text = StrTable::LoadStr(pc_read_snapshot_error);
      const QString code = stringMember(event, "error_code");
      // Every named marker takes the code, and all of their names are passed as plain names, so
      // the code is never highlighted.
      const FilledText filled(text, everyNamedMarker(text, code), {}, everyNamedMarker(text, code).keys());
      return render(filled, use_rich_tag);
    }
    default: break;
  }

  auto row = singleValueRows().constFind(log.type);
  if (row == singleValueRows().constEnd()) {
    // A type with no row of its own shows the internal-error sentence with no values.
    return render(FilledText(StrTable::LoadStr(internal_error), {}, {}), use_rich_tag);
  }
  QString text = StrTable::LoadStr(row->text_id);
  // The suffix is added before the markers are scanned. It holds none, so it is shown as written.
  // A missing "cbt" reads as false.
  if (log.type == velmhbx::PC_UPLOAD_VOLUME_START && event.value(QLatin1String("cbt")).toBool()) {
    text += QStringLiteral(" [CBT]");
  }
  const QString value = row->member ? stringMember(event, row->member) : QString();
  // A row without a member fills no marker, and FilledText leaves unfilled markers as written.
  const QHash<QString, QString> named = row->member ? everyNamedMarker(text, value) : QHash<QString, QString>();
  return render(FilledText(text, named, {}), use_rich_tag);
}

}  // namespace EventText
