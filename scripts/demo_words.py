#!/usr/bin/env python3
"""The demo's steps in words: reads the agent's answers and the test server's request log and
says what happened, status and activity in the words of lantern's status window (its text
table and its choice of rows, read from the sources so they never drift) and local times. Every
raw answer it asks for is kept under the raw folder.

Commands:
  connection RAW_DIR              who the agent is enrolled as, where, and its status
  follow-backup RAW_DIR REQUESTS  the agent's status while a backup runs, until check_complete
  backup RAW_DIR REQUESTS STORE   the backup: version, volumes, bytes read and sent, time, speed
  activities RAW_DIR              the activity log, oldest first
The loopback client is LOOPBACK_CLIENT; the project folder is the one above this script.
"""
import datetime
import json
import os
import re
import subprocess
import sys
import time

PROJECT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STATUS_HEADER = os.path.join(PROJECT, "common/base/service_status.h")
ACTIVITY_HEADER = os.path.join(PROJECT, "common/activity/log_type.h")
TEXT_TABLE = os.path.join(PROJECT, "lantern/ui-agent/texts/strtab.tsv")
EVENT_TEXT = os.path.join(PROJECT, "lantern/ui-agent/status-window/event_text.cpp")
STATUS_CLASS_MASK = 0xF000
STATUS_POLL_SECONDS = 0.1
BACKUP_WAIT_SECONDS = 180
IDLE_WAIT_SECONDS = 15
FIRST_ACTIVITY_CODE = 1000  # below: the log levels, not activity codes


def fail(message):
    print("demo: " + message, file=sys.stderr)
    sys.exit(1)


def code_names(header, pattern, keep=lambda value: True):
    names = {}
    with open(header, encoding="utf-8") as source:
        for name, value in re.findall(pattern, source.read()):
            number = int(value, 0)
            if keep(number):
                names.setdefault(number, name)
    return names


def status_names():
    return code_names(STATUS_HEADER, r"\b(SS_[A-Z_]+) = (0x[0-9A-Fa-f]+|\d+),")


def activity_names():
    return code_names(ACTIVITY_HEADER, r"\b([A-Z][A-Z0-9_]+) = (\d+),", lambda v: v >= FIRST_ACTIVITY_CODE)


def texts():
    """lantern's text table: key -> English text."""
    table = {}
    with open(TEXT_TABLE, encoding="utf-8") as source:
        for line in source:
            if line.startswith("#") or "\t" not in line:
                continue
            key, text = line.rstrip("\n").split("\t", 1)
            table[key] = text.strip()
    return table


def status_words(status, content=None):
    """What the status window and the tray say for a status, as lantern chooses the row."""
    table = texts()
    names = status_names()
    status_class = status & STATUS_CLASS_MASK
    if status_class == _code(names, "SS_IDLE"):
        outcome = ((content or {}).get("last_backup_result") or {}).get("last_backup_status", "")
        key = {"complete": "desc_status_complete", "partial_success": "desc_status_partial_success",
               "cancel": "desc_backup_cancel", "failure": "desc_status_failed"}.get(outcome, "desc_status_idle")
    elif status_class == _code(names, "SS_BACKUP"):
        key = "desc_status_backup"
    elif status_class == _code(names, "SS_RESTORE"):
        key = "desc_status_restore"
    elif status_class == _code(names, "SS_ERROR"):
        key = "desc_status_error"
    else:
        key = "desc_status_idle"
    return table[key]


def _code(names, name):
    return next(number for number, known in names.items() if known == name)


def activity_rows():
    """The status window's row for each activity type: type -> (text key, event member)."""
    by_name = {name: number for number, name in activity_names().items()}
    rows = {}
    with open(EVENT_TEXT, encoding="utf-8") as source:
        for name, key, member in re.findall(r'\{velmhbx::([A-Z0-9_]+), \{(\w+), (nullptr|"\w*")\}\}', source.read()):
            if name in by_name:
                rows[by_name[name]] = (key, None if member == "nullptr" else member.strip('"'))
    return rows


def activity_sentence(table, rows, code, event):
    """An activity entry as the status window's list shows it."""
    names = activity_names()
    if names.get(code) == "DEVICE_CONNECT":
        return table["log_connection"].replace("%1", str(event.get("server_ip", ""))).replace(
            "%2", str(event.get("username", "")))
    if code not in rows:
        return table["internal_error"]
    key, member = rows[code]
    text = table[key]
    if names.get(code) == "PC_UPLOAD_VOLUME_START" and event.get("cbt"):
        text += " [CBT]"
    for marker in re.findall(r"\{(\w+)\}", text):
        value = event.get(member if member else marker, "")
        text = text.replace("{%s}" % marker, str(value))
    return text


def local_time(seconds):
    return datetime.datetime.fromtimestamp(seconds).strftime("%H:%M:%S")


def local_time_ms(milliseconds):
    moment = datetime.datetime.fromtimestamp(milliseconds / 1000.0)
    return moment.strftime("%H:%M:%S.") + "%03d" % (moment.microsecond // 1000)


def human_bytes(count):
    value = float(count)
    for unit in ("bytes", "KiB", "MiB", "GiB"):
        if value < 1024 or unit == "GiB":
            return ("%d %s" % (value, unit)) if unit == "bytes" else ("%.1f %s" % (value, unit))
        value /= 1024
    return str(count)


def ask(request, raw_dir, raw_name):
    """The loopback client's answer to `request`, kept as RAW_DIR/raw_name (appended)."""
    client = os.environ["LOOPBACK_CLIENT"]
    done = subprocess.run([client, json.dumps(request)], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        fail("the loopback client failed: " + done.stderr.strip())
    with open(os.path.join(raw_dir, raw_name), "a", encoding="utf-8") as raw:
        raw.write(done.stdout.strip() + "\n")
    return json.loads(done.stdout)


def read_requests(path):
    records = []
    if not os.path.exists(path):
        return records
    with open(path, encoding="utf-8") as log:
        for line in log:
            line = line.strip()
            if line:
                records.append(json.loads(line))
    return records


def subaction(record):
    return record.get("request", {}).get("subaction", "")


def backup_records(records):
    """The request log's records of the (first) backup: from the get_running_task that handed it
    to the agent to its check_complete, and the upload messages between."""
    start = None
    for i, record in enumerate(records):
        if record.get("action") == "backup" and subaction(record) == "update_device_spec":
            start = i
            break
    if start is None:
        return None
    handed = start
    for i in range(start, -1, -1):
        if records[i].get("action") == "get_running_task":
            handed = i
            break
    for i in range(start, len(records)):
        if records[i].get("action") == "backup" and subaction(records[i]) == "check_complete":
            return records[handed:i + 1]
    return None


def cmd_connection(raw_dir):
    answer = ask({"action": "get_connection_info"}, raw_dir, "get_connection_info.json")
    connection = answer.get("connection", {})
    if not connection.get("username"):
        fail("the agent holds no connection")
    address = connection.get("address", "")
    if ":" not in address:
        address = "%s:%s" % (address, connection.get("port"))
    proxy = answer.get("proxy", {})
    if proxy.get("use_sys_proxy"):
        route = ", through the system's proxy"
    elif proxy.get("use_proxy"):
        route = ", through the proxy %s:%s%s" % (proxy.get("proxy_ip", ""), proxy.get("proxy_port", 0),
                                                (" as \"%s\"" % proxy["proxy_username"]) if proxy.get("proxy_username") else "")
    else:
        route = ", directly (no proxy)"
    print("Enrolled as account \"%s\" on the backup server %s%s." % (connection["username"], address, route))
    answer = ask({"action": "get_status"}, raw_dir, "get_status-after-enrolment.json")
    print("The status window shows \"%s\"." % status_words(answer.get("status", 0), answer.get("content", {})))


def describe_status(answer):
    """The status window's title and, while data moves, its progress line."""
    text = "\"%s\"" % status_words(answer.get("status", 0), answer.get("content", {}))
    transfer = answer.get("content", {}).get("transfer")
    if transfer and transfer.get("total"):
        text += ", %s / %s" % (human_bytes(transfer.get("progress", 0)), human_bytes(transfer["total"]))
    return text


def transfer_of(answer):
    transfer = (answer or {}).get("content", {}).get("transfer") or {}
    return transfer.get("progress", 0), transfer.get("total", 0)


def progressed(answer, before):
    """Whether the progress moved on by a tenth of the total or more since `before`."""
    now, total = transfer_of(answer)
    then, _ = transfer_of(before)
    return total > 0 and now - then >= total / 10


def cmd_follow_backup(raw_dir, requests_path):
    """Prints each status the agent shows from the backup's first one on."""
    names = status_names()
    idle = _code(names, "SS_IDLE")
    backup = _code(names, "SS_BACKUP")
    last = None
    last_title = None
    last_answer = {}
    deadline = time.time() + BACKUP_WAIT_SECONDS
    seen = []
    started = False
    while True:
        answer = ask({"action": "get_status"}, raw_dir, "get_status-during-backup.jsonl")
        status = answer.get("status", 0)
        started = started or (status & STATUS_CLASS_MASK) == backup
        # The window's title changes less often than the status (each backup step is "Backing
        # up..."): a line when the words or the progress change.
        title = status_words(status, answer.get("content", {}))
        if started and (title != last_title or progressed(answer, last_answer)):
            print("  %s  the status window shows %s" % (local_time(time.time()), describe_status(answer)), flush=True)
            seen.append(status)
            last_title = title
            last_answer = answer
        last = status
        if backup_records(read_requests(requests_path)) is not None:
            break
        if time.time() > deadline:
            fail("no check_complete for the backup within %d s" % BACKUP_WAIT_SECONDS)
        time.sleep(STATUS_POLL_SECONDS)
    if not started:
        print("  (the backup began and ended between two status polls)")
    # The run ends after check_complete: the agent goes back to idle.
    deadline = time.time() + IDLE_WAIT_SECONDS
    while last != idle:
        if time.time() > deadline:
            fail("the agent did not go back to \"%s\" after the backup" % status_words(idle))
        time.sleep(STATUS_POLL_SECONDS)
        answer = ask({"action": "get_status"}, raw_dir, "get_status-during-backup.jsonl")
        last = answer.get("status", 0)
        title = status_words(last, answer.get("content", {}))
        if title != last_title:
            print("  %s  the status window shows %s" % (local_time(time.time()), describe_status(answer)))
            seen.append(last)
            last_title = title
    return seen


def snapshot_volumes(device_spec_request):
    """The volumes of the device description, as "C:\\ (NTFS "System", 48.0 MiB)"."""
    try:
        info = json.loads(device_spec_request.get("snapshot_info", "{}"))
    except ValueError:
        return []
    out = []
    for disk, volumes in sorted(info.get("device_spec", {}).get("disk_layout", {}).items()):
        for volume in volumes:
            size = sum(int(extent.get("length", 0)) for extent in volume.get("disk_extents", []))
            label = volume.get("volume_label", "")
            out.append("%s (disk %s, %s%s, %s)" % (volume.get("alias_name") or volume.get("volume_name", "?"), disk,
                                                 volume.get("file_system", "?"),
                                                 (" \"%s\"" % label) if label else "", human_bytes(size)))
    return out


def spec_images(device_spec_request):
    try:
        info = json.loads(device_spec_request.get("snapshot_info", "{}"))
    except ValueError:
        return []
    return info.get("device_spec", {}).get("images", [])


def piece_bytes(records):
    """The size of the upload's pieces: the largest data message."""
    return max([r.get("request", {}).get("length", 0) for r in records
                if r.get("action") == "" and "buffer" in r.get("request", {})] or [0])


def cmd_backup(raw_dir, requests_path, store):
    records = backup_records(read_requests(requests_path))
    if records is None:
        fail("the request log holds no whole backup")
    with open(os.path.join(raw_dir, "backup-requests.jsonl"), "w", encoding="utf-8") as raw:
        for record in records:
            raw.write(json.dumps(record) + "\n")
    spec = next(r["request"] for r in records if subaction(r) == "update_device_spec")
    init = next(r for r in records if subaction(r) == "upload_block")
    complete = records[-1]
    result = complete["request"].get("status", "")
    read_bytes = sent_bytes = unused = unchanged = 0
    for record in records:
        message = record.get("request", {})
        if record.get("action") != "" or "image_name" not in message:
            continue
        if "buffer" in message:
            read_bytes += message.get("length", 0)
            sent_bytes += message["buffer"].get("bytes", 0)
        elif message.get("unused"):
            unused += message.get("length", 0)
        elif message.get("unchanged"):
            unchanged += message.get("length", 0)
    versions = []
    task_uuid = ""
    for entry in sorted(os.listdir(store)) if os.path.isdir(store) else []:
        for version in sorted(os.listdir(os.path.join(store, entry)), key=int):
            task_uuid = entry
            versions.append(int(version))
    seconds = (complete["time_ms"] - records[0]["time_ms"]) / 1000.0
    upload_seconds = (complete["time_ms"] - init["time_ms"]) / 1000.0
    print("Backup of task %s: version %s, ended \"%s\" at %s." %
          (task_uuid or "?", ", ".join(map(str, versions)) or "?", result, local_time_ms(complete["time_ms"])))
    volumes = snapshot_volumes(spec)
    if volumes:
        print("  volumes: " + "; ".join(volumes))
    # The status window's total is the used blocks the agent counted before it began; it reads
    # them in whole pieces of the upload, so what it reads can be a little more.
    image_total = sum(int(image.get("length", 0)) for image in spec_images(spec))
    transfer_total = sum(int(image.get("transfer_length", 0)) for image in spec_images(spec))
    print("  %s of used blocks to back up (the status window's total) of the %s disk, %s of free space left out%s" %
          (human_bytes(transfer_total), human_bytes(image_total), human_bytes(unused),
           (", %s unchanged" % human_bytes(unchanged)) if unchanged else ""))
    print("  read %s (the used blocks in whole pieces of %s), sent %s%s" %
          (human_bytes(read_bytes), human_bytes(piece_bytes(records)), human_bytes(sent_bytes),
           (" (LZ4, %.0f%% of what was read)" % (100.0 * sent_bytes / read_bytes)) if read_bytes and sent_bytes != read_bytes else ""))
    speed = read_bytes / seconds if seconds > 0 else 0
    print("  took %.2f s from the task reaching the agent to check_complete (upload %.2f s), %s/s" %
          (seconds, upload_seconds, human_bytes(speed)))
    if result != "complete":
        fail("the backup ended \"%s\"" % result)


def cmd_activities(raw_dir):
    table = texts()
    rows = activity_rows()
    answer = ask({"action": "get_status", "log_id": 0}, raw_dir, "get_status-activities.json")
    entries = answer.get("content", {}).get("logs", [])
    for entry in sorted(entries, key=lambda e: e.get("id", 0)):
        try:
            event = json.loads(entry.get("event", "") or "{}")
        except ValueError:
            event = {}
        if not isinstance(event, dict):
            event = {}
        sentence = activity_sentence(table, rows, entry.get("type", 0), event)
        print("  %s  %s" % (local_time(entry.get("time", 0)), sentence))


def main(argv):
    if len(argv) < 3:
        fail(__doc__)
    command, raw_dir = argv[1], argv[2]
    os.makedirs(raw_dir, exist_ok=True)
    if command == "connection":
        cmd_connection(raw_dir)
    elif command == "follow-backup" and len(argv) == 4:
        cmd_follow_backup(raw_dir, argv[3])
    elif command == "backup" and len(argv) == 5:
        cmd_backup(raw_dir, argv[3], argv[4])
    elif command == "activities":
        cmd_activities(raw_dir)
    else:
        fail(__doc__)


if __name__ == "__main__":
    main(sys.argv)
