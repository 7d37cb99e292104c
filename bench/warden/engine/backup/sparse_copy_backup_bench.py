#!/usr/bin/env python3
"""A full and an incremental backup of a 128 GiB NTFS volume made by Windows, mostly empty, whose
snapshot is a copy.

The volume: the NTFS partition of the Windows-made test disk vss_1_vol (../shared/testdata/
windows-volumes, 5 GiB as Windows made it), grown in place to 128 GiB with ntfsresize in a
sparse GPT disk image, then filled to about 375 MiB used with ntfscp. The disk and the agent's
data folder lie on a loop-mounted ext4 file system, where nothing can be cloned: the snapshot is
a copy with block digests. The real `warden` backs the volume up to the test server (plain, on
127.0.0.1, checking and dropping what it receives); the run is timed from the get_running_task
that hands it over to its check_complete, and printed beside the target. Holes of the sparse
volume are neither copied nor read for their digests. The incremental follows the full without
changes; for each run the time and the bytes its block maps read (the service's log lines for each
map it built) are printed: the incremental's changed map compares the two snapshots' block digest
files, and each must be read once.

Usage: sparse_copy_backup_bench.py BUILD_DIR   (root: it mounts a loop device)
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import backup_bench  # noqa: E402  (the agent and the request log's figures)

MIB = 1 << 20
GIB = 1 << 30
SECTOR = 512
VOLUME_BYTES = 128 * GIB
TESTDATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "..", "shared",
                        "testdata", "windows-volumes", "vss_1_vol.tar.gz")
# The Windows disk's NTFS partition: GPT entry 2, its first sector and unique GUID kept.
PARTITION = 2
PARTITION_START = 67584
PARTITION_GUID = "1D612DD1-5CCB-4F1D-807E-1C4F42C94A77"
DISK_BYTES = PARTITION_START * SECTOR + VOLUME_BYTES + 2 * MIB  # room for the backup GPT
EXT4_BYTES = 160 * GIB  # sparse: the disk, its snapshot copy and digests
FILL_MIB = 345  # with what Windows left (about 29 MiB): about 375 MiB used
FILE_MIB = 50
TASK = {"id": 7, "task_uuid": "bench-sparse", "name": "sparse", "source_type": 1, "compression": 1,
        "encryption": 0}
TARGET_SECONDS = 10.0
INCREMENTAL_AFTER_MS = 3000  # after the full's check_complete
DIGEST_BLOCK = 16384
DIGEST_BYTES = 32 + (VOLUME_BYTES // DIGEST_BLOCK) * 32  # one snapshot's block digest file
CLUSTER = 4096
BITMAP_BYTES = VOLUME_BYTES // CLUSTER // 8  # the volume's $Bitmap
MAP_LINE = re.compile(r"(\w+) block map of '(.*)' built in ([0-9.]+) s, (\d+) bytes read")
RUN_WAIT_SECONDS = 600

say = backup_bench.say
run = backup_bench.run


def make_disk(folder):
    """The 128 GiB disk: the Windows disk unpacked, its NTFS partition and file system grown."""
    run(["tar", "-xSzf", TESTDATA, "-C", folder])
    disk = os.path.join(folder, "vss_1_vol.raw")
    with open(disk, "r+b") as image:
        image.truncate(DISK_BYTES)
    run(["sgdisk", "-e", disk], stdout=subprocess.DEVNULL)
    run(["sgdisk", "-d", str(PARTITION), "-n", "%d:%d:0" % (PARTITION, PARTITION_START), "-t",
         "%d:0700" % PARTITION, "-u", "%d:%s" % (PARTITION, PARTITION_GUID), disk], stdout=subprocess.DEVNULL)
    loop = backup_bench.loop_device(disk, PARTITION_START * SECTOR, VOLUME_BYTES)
    try:
        run(["ntfsresize", "--force", "--force", "--no-progress-bar", "--size", str(VOLUME_BYTES), loop],
            stdout=subprocess.DEVNULL)
        chunk = os.path.join(folder, "chunk.bin")
        for i in range(FILL_MIB // FILE_MIB + 1):
            size = min(FILE_MIB, FILL_MIB - i * FILE_MIB)
            if size <= 0:
                break
            with open(chunk, "wb") as out:
                out.write(os.urandom(size * MIB))
            run(["ntfscp", "-f", "-q", loop, chunk, "/fill%02d.bin" % i])
        os.remove(chunk)
    finally:
        subprocess.run(["losetup", "-d", loop], check=False)
    run(["sync", "-f", disk])
    return disk


class Server(backup_bench.Server):
    """The bench server with one task: a full backup of the volume once the agent is enrolled."""

    def __init__(self, build, root):
        super().__init__(build, root, store=False, script_content={
            "cb_id": "bench-server",
            "actions": {"account": {"answer": {"username": "bench", "password": "bench-password"}},
                        "heart_beat": {"answer": {"server": {"package_version": {"build": "621"}}}}},
            "tasks": [TASK],
            "running_tasks": [backup_bench.running_task(41, TASK, 1, 0, 2000, "first_heart_beat"),
                              backup_bench.running_task(42, TASK, 2, 1, INCREMENTAL_AFTER_MS, "check_complete")]})


def log_size(agent):
    try:
        return os.path.getsize(agent.log)
    except OSError:
        return 0


def map_builds(agent, begin, end):
    """The block maps built between two offsets of the service's log: (kind, seconds, bytes) each."""
    with open(agent.log, "rb") as log:
        log.seek(begin)
        text = log.read(max(0, end - begin)).decode("utf-8", "replace")
    return [(m.group(1), float(m.group(3)), int(m.group(4))) for m in MAP_LINE.finditer(text)]


def wait_for_runs(server, agent):
    """Both runs' figures, each with the block maps built during it."""
    deadline = time.monotonic() + RUN_WAIT_SECONDS
    figures = []
    marks = [0]
    while time.monotonic() < deadline and len(figures) < 2:
        runs = backup_bench.completed_runs(server.poll())
        while len(figures) < len(runs):
            figures.append(backup_bench.run_figures(runs[len(figures)]))
            marks.append(log_size(agent))  # the next run starts INCREMENTAL_AFTER_MS later
        time.sleep(0.05)
    if len(figures) < 2:
        raise RuntimeError("the backups did not complete within %d s" % RUN_WAIT_SECONDS)
    for index, run_figures in enumerate(figures):
        run_figures["maps"] = map_builds(agent, marks[index], marks[index + 1])
    return figures


def map_line(name, maps):
    seconds = sum(m[1] for m in maps)
    read = sum(m[2] for m in maps)
    kinds = ", ".join("%s %.2f s %.0f MiB" % (m[0], m[1], m[2] / MIB) for m in maps)
    return "%s block maps: %d built (%s), %.2f s, %.0f MiB read" % (name, len(maps), kinds, seconds, read / MIB)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(argv[1])
    missing = backup_bench.missing_requirement(("mkfs.ext4", "mount", "losetup", "sgdisk", "ntfsresize", "ntfscp",
                                                 "tar"))
    if missing:
        say("sparse copy bench: SKIPPED (%s)" % missing)
        return 0
    if not os.path.exists(TESTDATA):
        say("sparse copy bench: SKIPPED (no Windows-made volume at %s)" % os.path.normpath(TESTDATA))
        return 0
    say("== sparse copy bench: a full backup of a 128 GiB NTFS volume made by Windows, ~375 MiB used, sparse "
        "on ext4 (a copied snapshot); real warden + testserver on 127.0.0.1")
    work = tempfile.mkdtemp(prefix="sparse-copy-bench-", dir=build)
    mount = agent = server = None
    try:
        try:
            mount = backup_bench.LoopMount(work, "ext4", EXT4_BYTES, ["mkfs.ext4", "-q", "-F"])
        except subprocess.CalledProcessError as error:
            say("sparse copy bench: SKIPPED (cannot make or mount an ext4 loop file system: %s)" % error)
            return 0
        disk = make_disk(mount.path)
        agent = backup_bench.Agent(build, os.path.join(mount.path, "agent"), disk)
        # The snapshot component's INFO lines say what each block map cost.
        os.makedirs(os.path.dirname(agent.log), exist_ok=True)
        with open(os.path.join(os.path.dirname(agent.log), "service.debug"), "a") as levels:
            levels.write("snapshot = 6\n")
        with open(agent.env["WARDEN_MACHINE"], "w") as out:
            json.dump({"disks": [{"path": disk, "partitions": [{"number": PARTITION, "mount_paths": ["C:\\"]}]}]},
                      out)
        server = Server(build, os.path.join(mount.path, "server"))
        agent.start()
        agent.enrol(server.address)
        full, incremental = wait_for_runs(server, agent)
        peak = agent.peak_rss_mib()
    finally:
        if agent:
            agent.stop()
        if server:
            server.stop()
        if mount:
            mount.close()
        shutil.rmtree(work, ignore_errors=True)
    say("")
    say("status: %s, %s; used bytes read: %.0f MiB, %.0f MiB; peak RSS of warden: %.1f MiB"
        % (full["status"], incremental["status"], full["read_bytes"] / MIB, incremental["read_bytes"] / MIB,
           peak))
    for line in backup_bench.stage_lines(full):
        say(line)
    say(map_line("full:       ", full["maps"]))
    say(map_line("incremental:", incremental["maps"]))
    met = full["status"] == "complete" and full["whole"] <= TARGET_SECONDS
    say("128 GiB copied-snapshot full backup, listing to check_complete: %6.2f s (target <= %.0f s) %s"
        % (full["whole"], TARGET_SECONDS, backup_bench.verdict(met)))
    read = sum(m[2] for m in incremental["maps"])
    # Each digest file once (base and new) and the $Bitmap once, with as much again for its records.
    limit = 2 * DIGEST_BYTES + 2 * BITMAP_BYTES
    once = incremental["status"] == "complete" and read <= limit and incremental["maps"]
    say("incremental's block maps read %.0f MiB: each digest file (%.0f MiB) once (target <= %.0f MiB) %s"
        % (read / MIB, DIGEST_BYTES / MIB, limit / MIB, backup_bench.verdict(bool(once))))
    say("128 GiB copied-snapshot incremental backup, listing to check_complete: %6.2f s" % incremental["whole"])
    return 0 if met and once else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
