#!/usr/bin/env python3
"""A full backup of a 128 GiB NTFS volume made by Windows, mostly empty, whose snapshot is a copy.

The volume: the NTFS partition of the Windows-made test disk vss_1_vol (../shared/testdata/
windows-volumes, 5 GiB as Windows made it), grown in place to 128 GiB with ntfsresize in a
sparse GPT disk image, then filled to about 375 MiB used with ntfscp. The disk and the agent's
data folder lie on a loop-mounted ext4 file system, where nothing can be cloned: the snapshot is
a copy with block digests. The real `warden` backs the volume up to the test server (plain, on
127.0.0.1, checking and dropping what it receives); the run is timed from the get_running_task
that hands it over to its check_complete, and printed beside the target. Holes of the sparse
volume are neither copied nor read for their digests.

Usage: sparse_copy_backup_bench.py BUILD_DIR   (root: it mounts a loop device)
"""
import json
import os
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
            "running_tasks": [backup_bench.running_task(41, TASK, 1, 0, 2000, "first_heart_beat")]})


def wait_for_run(server):
    deadline = time.monotonic() + RUN_WAIT_SECONDS
    while time.monotonic() < deadline:
        runs = backup_bench.completed_runs(server.poll())
        if runs:
            return backup_bench.run_figures(runs[0])
        time.sleep(0.2)
    raise RuntimeError("the backup did not complete within %d s" % RUN_WAIT_SECONDS)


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
        with open(agent.env["WARDEN_MACHINE"], "w") as out:
            json.dump({"disks": [{"path": disk, "partitions": [{"number": PARTITION, "mount_paths": ["C:\\"]}]}]},
                      out)
        server = Server(build, os.path.join(mount.path, "server"))
        agent.start()
        agent.enrol(server.address)
        figures = wait_for_run(server)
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
    say("status: %s; used bytes read: %.0f MiB; peak RSS of warden: %.1f MiB"
        % (figures["status"], figures["read_bytes"] / MIB, peak))
    for line in backup_bench.stage_lines(figures):
        say(line)
    met = figures["status"] == "complete" and figures["whole"] <= TARGET_SECONDS
    say("128 GiB copied-snapshot full backup, listing to check_complete: %6.2f s (target <= %.0f s) %s"
        % (figures["whole"], TARGET_SECONDS, backup_bench.verdict(met)))
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
