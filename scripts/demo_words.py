#!/usr/bin/env python3
"""The demo's steps in words: reads the agent's answers and the test server's request log and
says what happened, with names for the status and activity codes (taken from the sources, so
they never drift) and local times. Every raw answer it asks for is kept under the raw folder.

Commands:
  connection RAW_DIR              who the agent is enrolled as, and where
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
    print("Enrolled as account \"%s\" on the backup server %s." % (connection["username"], address))


def describe_status(names, answer):
    status = answer.get("status", 0)
    text = "%s (%d)" % (names.get(status, "unknown status"), status)
    transfer = answer.get("content", {}).get("transfer")
    if transfer and transfer.get("total"):
        text += ", %s of %s sent" % (human_bytes(transfer.get("progress", 0)), human_bytes(transfer["total"]))
    return text


def cmd_follow_backup(raw_dir, requests_path):
    """Prints each status the agent shows from the backup's first one on."""
    names = status_names()
    last = None
    deadline = time.time() + BACKUP_WAIT_SECONDS
    seen = []
    started = False
    while True:
        answer = ask({"action": "get_status"}, raw_dir, "get_status-during-backup.jsonl")
        status = answer.get("status", 0)
        started = started or (status & 0xF000) == 0x3000
        if started and status != last:
            print("  %s  status %s" % (local_time(time.time()), describe_status(names, answer)), flush=True)
            seen.append(status)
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
    while last != 0x2000:
        if time.time() > deadline:
            fail("the agent did not go back to %s after the backup" % names.get(0x2000))
        time.sleep(STATUS_POLL_SECONDS)
        answer = ask({"action": "get_status"}, raw_dir, "get_status-during-backup.jsonl")
        if answer.get("status", 0) != last:
            last = answer.get("status", 0)
            print("  %s  status %s" % (local_time(time.time()), describe_status(names, answer)))
            seen.append(last)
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
    print("  read %s (%s of free space left out%s), sent %s%s" %
          (human_bytes(read_bytes), human_bytes(unused),
           (", %s unchanged" % human_bytes(unchanged)) if unchanged else "", human_bytes(sent_bytes),
           (" (LZ4, %.0f%% of what was read)" % (100.0 * sent_bytes / read_bytes)) if read_bytes and sent_bytes != read_bytes else ""))
    speed = read_bytes / seconds if seconds > 0 else 0
    print("  took %.2f s from the task reaching the agent to check_complete (upload %.2f s), %s/s" %
          (seconds, upload_seconds, human_bytes(speed)))
    if result != "complete":
        fail("the backup ended \"%s\"" % result)


def cmd_activities(raw_dir):
    names = activity_names()
    answer = ask({"action": "get_status", "log_id": 0}, raw_dir, "get_status-activities.json")
    entries = answer.get("content", {}).get("logs", [])
    for entry in sorted(entries, key=lambda e: e.get("id", 0)):
        details = entry.get("event", "")
        try:
            parsed = json.loads(details)
            if isinstance(parsed, dict):
                details = ", ".join("%s %s" % (k, json.dumps(v, ensure_ascii=False)) for k, v in parsed.items())
        except ValueError:
            pass
        code = entry.get("type", 0)
        print("  %s  %-5d %-30s %s" % (local_time(entry.get("time", 0)), code, names.get(code, "?"), details))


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
