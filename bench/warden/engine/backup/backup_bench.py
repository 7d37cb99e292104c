#!/usr/bin/env python3
"""Whole backups with the real `warden` and `testserver`, against the plain tools.

A 4 GiB NTFS partition on a GPT disk image, about 70% used by text, binaries, compressed and
random files (made once with mkntfs and ntfscp, cached under the build folder), is copied onto
a loop-mounted XFS file system that also holds the agent's data folder (and, with --store, the
server's image store). The server runs plain on 127.0.0.1 and schedules, one after the other:
  1. a full backup with LZ4 compression,
  2. a full backup of another task without compression,
  3. five incrementals of the first task, each after 1% of the used bytes were rewritten with
     ntfscp, whose cost is judged as at most 50 ms plus the changed bytes at the full's own rate
     per byte, each run and their spread printed.
Each run is timed whole, from the get_running_task that hands the task to the agent to its
check_complete (snapshot included), with the span from the upload init to check_complete beside
it, both from the server's receive times. Then, on the same partition:
`ntfsclone --save-image -o - | lz4 -1 > /dev/null`, and single-core `lz4 -1` of the used bytes
(ntfsclone's saved image, read from memory). Each figure is printed beside its target; where
one falls short, the per-stage busy times of the run's own performance reports say which stage
bounds it.

The server reads every object, checks its form and drops it, as the baselines write to /dev/null:
on one machine, a server that stores 2.8 GB charges its own page-cache writes (which bound the
run on a VM with slow page faults) to the agent's figures. --store makes it keep the images on
the XFS mount, for looking at them or for timing the run with the server's writes included.

Usage: backup_bench.py BUILD_DIR [--keep] [--store]   (root: it mounts a loop device)
BACKUP_BENCH_LOG=1 in the environment turns the service's INFO log on; --keep keeps the work
folder (its XFS image unmounted) with the logs, the request log and the stored images.
"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

MIB = 1 << 20
GIB = 1 << 30
PARTITION_START = MIB
PARTITION_BYTES = 4 * GIB
DISK_BYTES = PARTITION_START + PARTITION_BYTES + MIB  # room for the backup GPT
XFS_BYTES = 24 * GIB  # sparse: the disk, three stored versions and the saved ntfsclone image
IMAGE_RECIPE = "backup-bench-disk v1"
# File data that fills about 70% of the partition, by kind (MiB); each file is 100 MiB or less.
TEXT_MIB = 900
BINARY_MIB = 800
COMPRESSED_MIB = 500
RANDOM_MIB = 543
REWRITE_MIB = 28  # 1% of the used bytes: one file, rewritten with ntfscp before the incremental
FILE_MIB = 100

TARGET_FULL_VS_NTFSCLONE = 1.8
TARGET_FULL_VS_LZ4 = 0.8
TARGET_RSS_MIB = 64
TARGET_INCREMENTAL_FIXED_MS = 50

RUN_WAIT_SECONDS = 600
START_WAIT_SECONDS = 60
REWRITE_WINDOW_MS = 20000  # each incremental starts this long after the check_complete before it


def say(text):
    print(text, flush=True)


def run(argv, **kwargs):
    return subprocess.run(argv, check=True, **kwargs)


def output(argv):
    return subprocess.run(argv, check=True, capture_output=True, text=True).stdout.strip()


def loop_device(path, offset, size, read_only=False):
    argv = ["losetup", "--find", "--show", "--offset", str(offset), "--sizelimit", str(size)]
    if read_only:
        argv.append("--read-only")
    return output(argv + [path])


# --- the disk image --------------------------------------------------------------------------

def text_chunk(rng):
    syllables = ["ba", "ck", "up", "vo", "lu", "me", "sna", "pshot", "ser", "ver", "in", "de", "x",
                 "ta", "sk", "ro", "ll", "ing", "the", "an", "of", "to", "is", "re", "port"]
    words = ["".join(rng.choice(syllables) for _ in range(rng.randint(1, 4))) for _ in range(6000)]
    weights = [1.0 / (rank + 1) for rank in range(len(words))]
    out = []
    size = 0
    while size < 4 * MIB:
        line = " ".join(rng.choices(words, weights, k=rng.randint(4, 16)))
        line = line.capitalize() + ".\n"
        out.append(line)
        size += len(line)
    return "".join(out).encode()[:4 * MIB]


def binary_sources():
    paths = []
    for folder in ("/usr/lib/x86_64-linux-gnu", "/usr/bin", "/usr/lib", "/usr/libexec"):
        for root, _, names in os.walk(folder):
            for name in sorted(names):
                path = os.path.join(root, name)
                if os.path.isfile(path) and not os.path.islink(path) and os.path.getsize(path) > 4096:
                    paths.append(path)
    return paths


def write_files(staging, rng):
    """The files to copy in: (name, path) pairs."""
    files = []
    chunk = text_chunk(rng)
    for i in range((TEXT_MIB + FILE_MIB - 1) // FILE_MIB):
        path = os.path.join(staging, "text%02d.txt" % i)
        with open(path, "wb") as out:
            for _ in range(min(FILE_MIB, TEXT_MIB - i * FILE_MIB) // 4):
                cut = rng.randrange(len(chunk))
                out.write(chunk[cut:] + chunk[:cut])
        files.append(("/text%02d.txt" % i, path))
    sources = binary_sources()
    written = 0
    index = 0
    bundle = None
    while written < BINARY_MIB * MIB:
        if bundle is None or bundle.tell() >= FILE_MIB * MIB:
            if bundle:
                bundle.close()
            path = os.path.join(staging, "programs%02d.bin" % len(files))
            files.append(("/programs%02d.bin" % len(files), path))
            bundle = open(path, "wb")
        with open(sources[index % len(sources)], "rb") as source:
            data = source.read()
        bundle.write(data)
        written += len(data)
        index += 1
    bundle.close()
    # Already compressed: gzip of text and binaries, made side by side.
    gzips = []
    per_file = FILE_MIB
    for i in range((COMPRESSED_MIB + per_file - 1) // per_file):
        path = os.path.join(staging, "archive%02d.gz" % i)
        want = min(per_file, COMPRESSED_MIB - i * per_file) * MIB
        script = ("cat %s | gzip -1 | head -c %d > %s" %
                  (" ".join("'%s'" % p for _, p in files[i % len(files):] + files[:i % len(files)]), want, path))
        gzips.append((subprocess.Popen(["bash", "-c", script]), path, i))
    for process, path, i in gzips:
        process.wait()
        files.append(("/archive%02d.gz" % i, path))
    path = os.path.join(staging, "rewrite.bin")
    run(["head", "-c", str(REWRITE_MIB * MIB), "/dev/urandom"], stdout=open(path, "wb"))
    files.append(("/rewrite.bin", path))
    left = RANDOM_MIB
    i = 0
    while left > 0:
        size = min(FILE_MIB, left)
        path = os.path.join(staging, "random%02d.bin" % i)
        run(["head", "-c", str(size * MIB), "/dev/urandom"], stdout=open(path, "wb"))
        files.append(("/random%02d.bin" % i, path))
        left -= size
        i += 1
    return files


def make_disk(path):
    staging = tempfile.mkdtemp(prefix="backup-bench-staging-", dir=os.path.dirname(path))
    device = None
    try:
        say("making the 4 GiB NTFS disk image (once; cached as %s)" % path)
        with open(path + ".new", "wb") as disk:
            disk.truncate(DISK_BYTES)
        run(["sgdisk", "-n", "1:%d:+%dM" % (PARTITION_START // 512, PARTITION_BYTES // MIB), "-t", "1:0700",
             path + ".new"], stdout=subprocess.DEVNULL)
        device = loop_device(path + ".new", PARTITION_START, PARTITION_BYTES)
        run(["mkntfs", "-q", "-Q", "-F", "-L", "Data", device])
        rng = random.Random(20)
        for name, source in write_files(staging, rng):
            run(["ntfscp", "-f", device, source, name], stdout=subprocess.DEVNULL)
            os.remove(source)
        run(["sync"])
        run(["losetup", "-d", device])
        device = None
        os.rename(path + ".new", path)
        with open(path + ".recipe", "w") as recipe:
            recipe.write(IMAGE_RECIPE)
    finally:
        if device:
            subprocess.run(["losetup", "-d", device], check=False)
        shutil.rmtree(staging, ignore_errors=True)


def cached_disk(build):
    folder = os.path.join(build, "bench-data")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "backup-disk.img")
    recipe = path + ".recipe"
    if not (os.path.exists(path) and os.path.exists(recipe) and open(recipe).read() == IMAGE_RECIPE):
        make_disk(path)
    return path


# --- the places: XFS mount, agent, server ----------------------------------------------------

class LoopMount:
    """A file system made by `mkfs` (an argv without the image) in a sparse image of `size` bytes,
    loop-mounted at `parent`/`name`; its files may be far larger (sparse) than the file system
    itself. Gone on close, or the image kept for looking inside."""

    def __init__(self, parent, name, size, mkfs):
        self.image = os.path.join(parent, name + ".img")
        self.path = os.path.join(parent, name)
        self.loop = None
        os.makedirs(self.path, exist_ok=True)
        with open(self.image, "wb") as image:
            image.truncate(size)
        try:
            run(mkfs + [self.image])
            self.loop = output(["losetup", "--find", "--show", self.image])
            run(["mount", self.loop, self.path])
        except BaseException:
            self.close()
            raise

    def close(self, keep_image=False):
        if os.path.ismount(self.path):
            subprocess.run(["umount", self.path], check=False)
        if self.loop:
            subprocess.run(["losetup", "-d", self.loop], check=False)
            self.loop = None
        if not keep_image and os.path.exists(self.image):
            os.remove(self.image)


XFS_WITH_REFLINK = ["mkfs.xfs", "-q", "-f", "-m", "reflink=1"]


def missing_requirement(tools):
    """Why a bench that mounts loop devices cannot run here (a tool missing, not root), or None."""
    for tool in tools:
        if shutil.which(tool) is None:
            return "%s is missing" % tool
    if os.geteuid() != 0:
        return "needs root for the loop devices"
    return None


class Agent:
    """The real `warden` under the directory-backed service manager, data folder on `root`."""

    def __init__(self, build, root, disk):
        self.warden = os.path.join(build, "warden", "warden")
        self.client = os.path.join(build, "tools", "loopback_client", "loopback_client")
        self.scm = os.path.join(root, "scm")
        drive_c = os.path.join(root, "drive-c")
        os.makedirs(os.path.join(root, "data"))
        os.makedirs(drive_c)
        machine = os.path.join(root, "machine.json")
        with open(machine, "w") as out:
            json.dump({"disks": [{"path": disk, "partitions": [{"number": 1, "mount_paths": ["C:\\"]}]}],
                       "drives": {"C": drive_c}}, out)
        self.env = dict(os.environ, WARDEN_SCM="dir:" + self.scm, PROGRAMDATA=os.path.join(root, "data"),
                        HARBRIX_SHM_NAME="/harbrix-backup-bench-%d" % os.getpid(), WARDEN_MACHINE=machine,
                        SystemDrive="C:")
        for name in ("NOTIFY_SOCKET", "WARDEN_SCM_SERVICE"):
            self.env.pop(name, None)
        self.log = os.path.join(root, "data", "HarbrixAgent", "log.txt")
        self.started = False
        if os.environ.get("BACKUP_BENCH_LOG"):
            # The service's INFO lines, to see where a run spends its time (costs a little).
            os.makedirs(os.path.dirname(self.log))
            with open(os.path.join(os.path.dirname(self.log), "service.debug"), "w") as levels:
                for component in ("default_component", "running_task_backup", "snapshot", "used_context"):
                    levels.write("%s = 6\n" % component)

    def command(self, action):
        run([self.warden, action], env=self.env, stdout=subprocess.DEVNULL)

    def start(self):
        self.command("install")
        self.started = True
        # On a loaded machine the start may outlast the command's own wait: the service
        # counts as up once it answers.
        subprocess.run([self.warden, "start"], env=self.env, check=False, stdout=subprocess.DEVNULL)
        for _ in range(START_WAIT_SECONDS * 10):
            try:
                self.ask({"action": "get_status"})
                return
            except (RuntimeError, ValueError):
                time.sleep(0.1)
        raise RuntimeError("the service did not start")

    def pid(self):
        try:
            with open(os.path.join(self.scm, "Windows Warden.pid")) as pid_file:
                return int(pid_file.read().split()[0])
        except (OSError, ValueError, IndexError):
            return 0

    def stop(self):
        if not self.started:
            return
        pid = self.pid()
        subprocess.run([self.warden, "stop"], env=self.env, check=False, capture_output=True)
        for _ in range(START_WAIT_SECONDS * 10):
            if pid <= 0 or not os.path.exists("/proc/%d" % pid):
                break
            time.sleep(0.1)
        else:
            os.kill(pid, 15)
            time.sleep(1)
        subprocess.run([self.warden, "uninstall"], env=self.env, check=False, capture_output=True)
        self.started = False

    def ask(self, request):
        done = subprocess.run([self.client, json.dumps(request)], env=self.env, capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError("loopback client: " + done.stderr.strip())
        return json.loads(done.stdout)

    def enrol(self, address):
        answer = self.ask({"action": "redirect", "synchronization": 1,
                           "content": {"type": "auth", "subaction": "auth", "address": address,
                                       "username": "bench", "password": "bench-password"}})
        if answer.get("status") != 0x1003:
            raise RuntimeError("enrolment refused: %s" % answer)
        answer = self.ask({"action": "redirect", "synchronization": 1,
                           "content": {"type": "auth", "subaction": "confirm_auth", "backup_type": 1}})
        if answer.get("status") != 0x2000:
            raise RuntimeError("enrolment not confirmed: %s" % answer)

    def memory_mib(self, field):
        with open("/proc/%d/status" % self.pid()) as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) / 1024.0
        return 0.0

    def peak_rss_mib(self):
        return self.memory_mib("VmHWM")

    def rss_mib(self):
        return self.memory_mib("VmRSS")


TASK_LZ4 = {"id": 1, "task_uuid": "bench-lz4", "name": "compressed", "source_type": 1, "compression": 1,
            "encryption": 0}
TASK_RAW = {"id": 2, "task_uuid": "bench-raw", "name": "uncompressed", "source_type": 1, "compression": 0,
            "encryption": 0}


def running_task(running_id, task, version, base, after_ms, after):
    return {"task": {"id": running_id, "type": 0, "status": 1, "task_id": task["id"],
                     "backup_task": {"task_id": task["id"], "task_uuid": task["task_uuid"],
                                     "task_name": task["name"], "version_id": version,
                                     "base_version_id": base}},
            "after_ms": after_ms, "after": after}


INCREMENTALS = 5  # the incremental is run this often, each after its own rewrite, for its spread
RUNS = [("full, LZ4", TASK_LZ4, 1, 0), ("full, no compression", TASK_RAW, 1, 0)] + [
    ("incremental %d, LZ4 (1%% rewritten)" % k, TASK_LZ4, k + 1, k) for k in range(1, INCREMENTALS + 1)]
RUNNING_TASKS = [running_task(31, TASK_LZ4, 1, 0, 2000, "first_heart_beat"),
                 running_task(32, TASK_RAW, 1, 0, 2000, "check_complete")] + [
    running_task(32 + k, TASK_LZ4, k + 1, k, REWRITE_WINDOW_MS, "check_complete")
    for k in range(1, INCREMENTALS + 1)]


def server_script(running_tasks, tasks=(TASK_LZ4, TASK_RAW)):
    return {"cb_id": "bench-server",
            "actions": {"account": {"answer": {"username": "bench", "password": "bench-password"}},
                        "heart_beat": {"answer": {"server": {"package_version": {"build": "621"}}}}},
            "tasks": list(tasks), "running_tasks": running_tasks}


class Server:
    """The test server on 127.0.0.1, storing images under `store` when asked. Enrolment goes
    through TLS (a certificate made here); the tasks' uploads are plain."""

    def __init__(self, build, root, store, script_content=None):
        os.makedirs(root)
        cert = os.path.join(root, "server.crt")
        key = os.path.join(root, "server.key")
        run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
             "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.requests = os.path.join(root, "requests.jsonl")
        script = os.path.join(root, "script.json")
        with open(script, "w") as out:
            json.dump(script_content or server_script(RUNNING_TASKS), out)
        port_file = os.path.join(root, "port")
        self.output = open(os.path.join(root, "server-output.txt"), "w")
        self.process = subprocess.Popen(
            [os.path.join(build, "testserver", "testserver"), "--cert", cert, "--key", key, "--script", script,
             "--port-file", port_file,
             "--request-log", self.requests] + (["--store", os.path.join(root, "store")] if store else []),
            stdout=self.output, stderr=subprocess.STDOUT)
        for _ in range(100):
            if os.path.exists(port_file) and open(port_file).read().strip():
                break
            time.sleep(0.1)
        self.address = "127.0.0.1:" + open(port_file).read().strip()
        self.read_lines = 0
        self.records = []

    def poll(self):
        """The request log's records so far."""
        with open(self.requests) as log:
            lines = log.readlines()
        for line in lines[self.read_lines:]:
            if line.endswith("\n"):
                self.records.append(json.loads(line))
                self.read_lines += 1
        return self.records

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.output.close()


# --- one run's figures from the request log ----------------------------------------------------

def subaction(record):
    return record.get("request", {}).get("subaction", "")


def completed_runs(records):
    """Records of each finished backup: from the get_running_task that handed it over to its
    check_complete."""
    runs = []
    last_task_list = None
    start = None
    for i, record in enumerate(records):
        if record.get("action") == "get_running_task":
            last_task_list = i
        elif record.get("action") == "backup" and subaction(record) == "update_device_spec" and start is None:
            start = last_task_list if last_task_list is not None else i
        elif record.get("action") == "backup" and subaction(record) == "check_complete" and start is not None:
            runs.append(records[start:i + 1])
            start = None
    return runs


def run_figures(records):
    init = next(r for r in records if subaction(r) == "upload_block")
    complete = records[-1]
    figures = {"status": complete["request"].get("status", ""),
               "whole": (complete["time_ms"] - records[0]["time_ms"]) / 1000.0,
               "upload": (complete["time_ms"] - init["time_ms"]) / 1000.0,
               "read_bytes": 0, "sent_bytes": 0, "objects": 0, "stages": {}, "milestones": []}
    begin = records[0]["time_ms"]
    for record in records:
        message = record.get("request", {})
        name = record.get("action") + ("/" + subaction(record) if subaction(record) else "")
        if record.get("action") == "" and "close" in message:
            name = "close"
        elif record.get("action") == "" and "image_name" in message:
            name = "objects"
        if record.get("action") != "" or name == "close" or (name == "objects" and not any(
                m[0] == "objects" for m in figures["milestones"])):
            figures["milestones"].append((name, record["time_ms"] - begin))
    for record in records:
        message = record.get("request", {})
        if record.get("action") != "":
            continue
        if "buffer" in message:
            figures["read_bytes"] += message.get("length", 0)
            figures["sent_bytes"] += message["buffer"].get("bytes", 0)
            figures["objects"] += 1
        for step, counters in message.get("performance", {}).items():
            busy = figures["stages"].setdefault(step, {"seconds": 0.0, "bytes": 0})
            busy["seconds"] += counters.get("time", 0) / 1e9
            busy["bytes"] += counters.get("size", 0)
    return figures


def stage_lines(figures):
    lines = ["      timeline (ms after the task list): " +
             ", ".join("%s %d" % milestone for milestone in figures["milestones"])]
    for step, busy in sorted(figures["stages"].items()):
        rate = busy["bytes"] / busy["seconds"] / MIB if busy["seconds"] > 0 and busy["bytes"] else 0
        lines.append("      %-10s busy %6.2f s%s" % (step, busy["seconds"], ("  (%.0f MiB/s)" % rate) if rate else ""))
    return lines


# --- the baselines -------------------------------------------------------------------------------

def timed_shell(script):
    start = time.monotonic()
    run(["bash", "-o", "pipefail", "-c", script])
    return time.monotonic() - start


def baselines(disk, scratch):
    device = loop_device(disk, PARTITION_START, PARTITION_BYTES, read_only=True)
    try:
        ntfsclone_lz4 = timed_shell("ntfsclone --save-image -f -o - %s 2>/dev/null | lz4 -1 -c > /dev/null" % device)
        saved = os.path.join(scratch, "used.ntfsclone")
        run(["ntfsclone", "--save-image", "-f", "-o", saved, device], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
    finally:
        run(["losetup", "-d", device])
    run(["cat", saved], stdout=subprocess.DEVNULL)  # from memory, as the agent's reads mostly are
    lz4_alone = timed_shell("lz4 -1 -c %s > /dev/null" % saved)
    size = os.path.getsize(saved)
    os.remove(saved)
    return ntfsclone_lz4, lz4_alone, size


def fresh_rewrite_file(scratch):
    fresh = os.path.join(scratch, "rewrite.bin")
    run(["head", "-c", str(REWRITE_MIB * MIB), "/dev/urandom"], stdout=open(fresh, "wb"))
    return fresh


def rewrite_one_percent(disk, fresh):
    device = loop_device(disk, PARTITION_START, PARTITION_BYTES)
    try:
        run(["ntfscp", "-f", device, fresh, "/rewrite.bin"], stdout=subprocess.DEVNULL)
    finally:
        run(["losetup", "-d", device])
    run(["sync", "-f", disk])
    os.remove(fresh)


# --- the bench -----------------------------------------------------------------------------------

def bounding_stage(figures, lz4_seconds_per_byte):
    """Which stage bounds a run, from its busy times: the one busy for most of the upload span.
    Compression is not among the reported steps: its time is lz4 -1's for the bytes the run read."""
    span = figures["upload"]
    stages = dict((step, busy["seconds"]) for step, busy in figures["stages"].items() if step != "snapshot")
    stages["compress (as lz4 -1 alone)"] = lz4_seconds_per_byte * figures["read_bytes"]
    step, seconds = max(stages.items(), key=lambda item: item[1])
    outside = figures["whole"] - span
    return ("%s: busy %.2f s of the %.2f s upload span; %.2f s of the run lie before the upload "
            "(snapshot %.2f s, maps, device description)"
            % (step, seconds, span, outside, figures["stages"].get("snapshot", {}).get("seconds", 0.0)))


def wait_for_runs(agent, server, disk, scratch):
    done = []
    rss = []
    rewrites_finished_ms = []
    deadline = time.monotonic() + RUN_WAIT_SECONDS * len(RUNS)
    while len(done) < len(RUNS):
        if time.monotonic() > deadline:
            raise RuntimeError("the backups did not finish; see %s" % agent.log)
        runs = completed_runs(server.poll())
        while len(done) < len(runs):
            records = runs[len(done)]
            figures = run_figures(records)
            rss.append(agent.peak_rss_mib())
            done.append(figures)
            name = RUNS[len(done) - 1][0]
            say("  run %d, %s: %.3f s whole (upload init to check_complete %.3f s), read %.1f MiB, "
                "sent %.1f MiB, \"%s\"" % (len(done), name, figures["whole"], figures["upload"],
                                            figures["read_bytes"] / MIB, figures["sent_bytes"] / MIB,
                                            figures["status"]))
            for line in stage_lines(figures):
                say(line)
            if figures["status"] != "complete":
                raise RuntimeError("run %d ended \"%s\"" % (len(done), figures["status"]))
            if 2 <= len(done) < len(RUNS):
                rewrite_one_percent(disk, fresh_rewrite_file(scratch))
                rewrites_finished_ms.append(time.time() * 1000)
        time.sleep(0.05)
    for finished, records in zip(rewrites_finished_ms, completed_runs(server.records)[2:]):
        if records[0]["time_ms"] < finished:
            raise RuntimeError("an incremental began before its rewrite had finished")
    return done, max(rss)


def verdict(met):
    return "met" if met else "NOT met"


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(argv[1])
    keep = "--keep" in argv
    store = "--store" in argv
    missing = missing_requirement(("mkfs.xfs", "mount", "losetup", "sgdisk", "mkntfs", "ntfscp", "ntfsclone",
                                   "lz4", "gzip"))
    if missing:
        say("backup bench: SKIPPED (%s)" % missing)
        return 0
    started = time.monotonic()
    say("== backup bench: real warden + testserver, plain connection on 127.0.0.1, disk and data on XFS; "
        + ("the server stores the images" if store else "the server checks and drops what it receives"))
    cached = cached_disk(build)
    work = tempfile.mkdtemp(prefix="backup-bench-", dir=build)
    mount = agent = server = None
    try:
        try:
            mount = LoopMount(work, "xfs", XFS_BYTES, XFS_WITH_REFLINK)
        except subprocess.CalledProcessError as error:
            say("backup bench: SKIPPED (cannot make or mount an XFS loop file system: %s)" % error)
            return 0
        disk = os.path.join(mount.path, "disk0.img")
        run(["cp", "--sparse=always", cached, disk])
        run(["sync", "-f", disk])  # the first snapshot must not pay for the copy's write-back
        agent = Agent(build, os.path.join(mount.path, "agent"), disk)
        server = Server(build, os.path.join(mount.path, "server"), store)
        agent.start()
        agent.enrol(server.address)
        idle_rss = agent.rss_mib()
        runs, rss = wait_for_runs(agent, server, disk, mount.path)
        ntfsclone_lz4, lz4_alone, saved_bytes = baselines(disk, mount.path)
    finally:
        if agent:
            agent.stop()
        if server:
            server.stop()
        if mount:
            mount.close(keep_image=keep)
        if not keep:
            shutil.rmtree(work, ignore_errors=True)
        else:
            say("kept: %s (mount -o loop %s/xfs.img to look inside)" % (work, work))
    full, raw, incrementals = runs[0], runs[1], runs[2:]
    used = full["read_bytes"]
    say("")
    say("used bytes read by the full backup: %.0f MiB (%.0f%% of the 4 GiB partition); ntfsclone's image %.0f MiB"
        % (used / MIB, 100.0 * used / PARTITION_BYTES, saved_bytes / MIB))
    say("baselines: ntfsclone --save-image | lz4 -1: %.2f s; lz4 -1 of the used bytes alone: %.2f s"
        % (ntfsclone_lz4, lz4_alone))
    short = []
    ratio = ntfsclone_lz4 / full["whole"]
    say("full backup vs ntfsclone | lz4 -1:    %5.2f (target >= %.1f) %s   [%.2f s vs %.2f s; upload span alone %.2f]"
        % (ratio, TARGET_FULL_VS_NTFSCLONE, verdict(ratio >= TARGET_FULL_VS_NTFSCLONE), full["whole"], ntfsclone_lz4,
           ntfsclone_lz4 / full["upload"]))
    if ratio < TARGET_FULL_VS_NTFSCLONE:
        short.append(("full vs ntfsclone | lz4", full, lz4_alone / saved_bytes))
    ratio = lz4_alone / full["whole"]
    say("full backup vs lz4 -1 alone:          %5.2f (target >= %.1f) %s   [upload span alone %.2f]"
        % (ratio, TARGET_FULL_VS_LZ4, verdict(ratio >= TARGET_FULL_VS_LZ4), lz4_alone / full["upload"]))
    if ratio < TARGET_FULL_VS_LZ4:
        short.append(("full vs lz4 -1", full, lz4_alone / saved_bytes))
    say("peak RSS of warden (VmHWM):           %5.1f MiB (target <= %d) %s   [%.1f MiB when enrolled and idle]"
        % (rss, TARGET_RSS_MIB, verdict(rss <= TARGET_RSS_MIB), idle_rss))
    # The incremental's cost: a fixed part, then its changed bytes at the full's own rate.
    full_rate = used / full["whole"]
    say("incremental cost (target: <= %d ms + changed bytes at the full's %.0f MiB/s), %d runs:"
        % (TARGET_INCREMENTAL_FIXED_MS, full_rate / MIB, len(incrementals)))
    worst = None
    for k, incremental in enumerate(incrementals, 1):
        target_ms = TARGET_INCREMENTAL_FIXED_MS + 1000.0 * incremental["read_bytes"] / full_rate
        took_ms = 1000.0 * incremental["whole"]
        say("  incremental %d: %6.1f ms for %5.1f MiB changed (target <= %5.1f ms) %s"
            % (k, took_ms, incremental["read_bytes"] / MIB, target_ms, verdict(took_ms <= target_ms)))
        if worst is None or took_ms - target_ms > worst[0]:
            worst = (took_ms - target_ms, incremental)
    times = sorted(1000.0 * i["whole"] for i in incrementals)
    say("  spread: min %.1f ms, median %.1f ms, max %.1f ms; the worst run %s its target"
        % (times[0], times[len(times) // 2], times[-1], "meets" if worst[0] <= 0 else "misses"))
    if worst[0] > 0:
        short.append(("incremental cost", worst[1], lz4_alone / saved_bytes))
    say("bytes on the wire per used byte:      LZ4 %.3f, no compression %.3f (data payload; no target)"
        % (full["sent_bytes"] / used, raw["sent_bytes"] / raw["read_bytes"]))
    for name, figures, lz4_per_byte in short:
        say("note: %s falls short; the bounding stage is %s" % (name, bounding_stage(figures, lz4_per_byte)))
    say("backup bench took %.0f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
