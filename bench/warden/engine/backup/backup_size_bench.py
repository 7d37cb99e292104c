#!/usr/bin/env python3
"""Peak memory of whole backups as the volume grows, with the real `warden` and `testserver`.

For each size (4 GiB, 1 TiB, 4 TiB, 16 TiB) a GPT disk image with one NTFS partition of that
size, made by `mkntfs -Q` on a sparse file and holding a few small files, lies on a loop-mounted
XFS file system with reflink (the disk a sparse file far larger than the file system). A fresh agent backs it up in full, then, after a file
was rewritten with ntfscp, incrementally. The peak RSS of `warden` (VmHWM, reset through
/proc/PID/clear_refs after enrolment; the service is restarted before the incremental, so each
peak is the run's own) is printed per run beside the target: at most 64 MiB, and
at most 10% above the 4 GiB figure of the same kind of run.

Most of a run's memory is the upload pipeline's chunks in flight (up to 20 of 1 MiB), and how
many are in flight at once depends on how far sending lags reading, not on the volume: left to
chance, two runs of one size differ by more than 10%. So every run fills the pipeline to its cap:
the server answers each upload's init only after PIPELINE_FILL_MS (the read stage meanwhile fills
the pipeline), and each volume holds enough data for that. The peaks then differ only by what
grows with the volume. The "whole" times printed include that pause. Everything made (mounts, loop devices,
files) is removed at the end, whatever happened.

Usage: backup_size_bench.py BUILD_DIR [SIZE_GIB ...]   (root: it mounts loop devices)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import backup_bench as bb  # noqa: E402  (the agent, the server and the request-log helpers)

MIB = 1 << 20
GIB = 1 << 30
TIB = 1 << 40
SIZES_GIB = [4, 1024, 4096, 16384]
PARTITION_START = MIB
XFS_BYTES = 64 * GIB  # sparse; the disks in it are sparse too, and mostly empty
FILE_MIB = 32               # the files put on each volume (two); the incremental rewrites one
PIPELINE_FILL_MS = 500      # the server's pause before answering an upload's init
TARGET_RSS_MIB = 64
TARGET_GROWTH = 1.10        # at most 10% above the 4 GiB figure
RUN_WAIT_SECONDS = 1800
FIRST_RUN_AFTER_MS = 5000
REWRITE_WINDOW_MS = 15000

say = bb.say
run = bb.run


def make_disk(path, size):
    """A sparse GPT disk with one NTFS partition of `size` bytes and two files."""
    with open(path, "wb") as disk:
        disk.truncate(PARTITION_START + size + MIB)
    run(["sgdisk", "-n", "1:%d:+%dM" % (PARTITION_START // 512, size // MIB), "-t", "1:0700", path],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    device = bb.loop_device(path, PARTITION_START, size)
    try:
        run(["mkntfs", "-q", "-Q", "-F", "-L", "Data", device], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        for name in ("keep", "rewrite"):
            source = os.path.join(os.path.dirname(path), name + ".bin")
            run(["head", "-c", str(FILE_MIB * MIB), "/dev/urandom"], stdout=open(source, "wb"))
            run(["ntfscp", "-f", device, source, "/%s.bin" % name], stdout=subprocess.DEVNULL)
            os.remove(source)
    finally:
        run(["losetup", "-d", device])
    run(["sync", "-f", path])


def rewrite(path, size):
    source = os.path.join(os.path.dirname(path), "fresh.bin")
    run(["head", "-c", str(FILE_MIB * MIB), "/dev/urandom"], stdout=open(source, "wb"))
    device = bb.loop_device(path, PARTITION_START, size)
    try:
        run(["ntfscp", "-f", device, source, "/rewrite.bin"], stdout=subprocess.DEVNULL)
    finally:
        run(["losetup", "-d", device])
    os.remove(source)
    run(["sync", "-f", path])


def server_script():
    task = bb.TASK_LZ4
    script = bb.server_script([bb.running_task(41, task, 1, 0, FIRST_RUN_AFTER_MS, "first_heart_beat"),
                               bb.running_task(42, task, 2, 1, REWRITE_WINDOW_MS, "check_complete")], [task])
    script["actions"]["backup/upload_block"] = {"delay_ms": PIPELINE_FILL_MS}
    return script


def reset_peak(pid):
    with open("/proc/%d/clear_refs" % pid, "w") as refs:
        refs.write("5")


def one_size(build, mount, size_gib):
    size = size_gib * GIB
    root = tempfile.mkdtemp(prefix="size-%d-" % size_gib, dir=mount.path)
    disk = os.path.join(root, "disk0.img")
    agent = server = None
    started = time.monotonic()
    try:
        make_disk(disk, size)
        made = time.monotonic() - started
        agent = bb.Agent(build, os.path.join(root, "agent"), disk)
        server = bb.Server(build, os.path.join(root, "server"), False, server_script())
        agent.start()
        agent.enrol(server.address)
        reset_peak(agent.pid())
        figures = []
        deadline = time.monotonic() + RUN_WAIT_SECONDS
        while len(figures) < 2:
            if time.monotonic() > deadline:
                raise RuntimeError("the backups of %d GiB did not finish; see %s" % (size_gib, agent.log))
            runs = bb.completed_runs(server.poll())
            while len(figures) < len(runs):
                result = bb.run_figures(runs[len(figures)])
                result["rss"] = agent.peak_rss_mib()
                figures.append(result)
                if result["status"] != "complete":
                    raise RuntimeError("run %d of %d GiB ended \"%s\"" % (len(figures), size_gib, result["status"]))
                if len(figures) == 1:
                    # A fresh service for the incremental, so that its peak is its own and not
                    # what the allocator kept from the full.
                    agent.stop()
                    rewrite(disk, size)
                    agent.start()
            time.sleep(0.05)
        return figures, made
    finally:
        if agent:
            agent.stop()
        if server:
            server.stop()
        shutil.rmtree(root, ignore_errors=True)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(argv[1])
    sizes = [int(a) for a in argv[2:]] or SIZES_GIB
    missing = bb.missing_requirement(("mkfs.xfs", "mount", "losetup", "sgdisk", "mkntfs", "ntfscp"))
    if missing:
        say("backup size bench: SKIPPED (%s)" % missing)
        return 0
    say("== backup size bench: peak RSS of warden for full and incremental backups of mostly empty "
        "NTFS volumes (mkntfs -Q, sparse, on XFS with reflink)")
    work = tempfile.mkdtemp(prefix="backup-size-bench-", dir=build)
    mount = None
    results = {}
    try:
        try:
            mount = bb.LoopMount(work, "xfs", XFS_BYTES, bb.XFS_WITH_REFLINK)
        except subprocess.CalledProcessError as error:
            say("backup size bench: SKIPPED (cannot make or mount an XFS loop file system: %s)" % error)
            return 0
        for size_gib in sizes:
            figures, made = one_size(build, mount, size_gib)
            results[size_gib] = figures
            for name, f in zip(("full", "incremental"), figures):
                say("  %6d GiB %-11s: %6.2f s whole, read %5.1f MiB, peak RSS %6.1f MiB   (disk made in %.0f s)"
                    % (size_gib, name, f["whole"], f["read_bytes"] / MIB, f["rss"], made))
    finally:
        if mount:
            mount.close()
        shutil.rmtree(work, ignore_errors=True)
    say("")
    base = results.get(SIZES_GIB[0])
    for size_gib in sizes:
        for index, name in enumerate(("full", "incremental")):
            rss = results[size_gib][index]["rss"]
            line = "peak RSS, %-11s of %5d GiB: %6.1f MiB (target <= %d) %s" % (
                name, size_gib, rss, TARGET_RSS_MIB, bb.verdict(rss <= TARGET_RSS_MIB))
            if base and size_gib != SIZES_GIB[0]:
                limit = base[index]["rss"] * TARGET_GROWTH
                line += "; vs 4 GiB %.1f MiB: %+.1f%% (target <= +%d%%) %s" % (
                    base[index]["rss"], 100.0 * (rss / base[index]["rss"] - 1), round(100 * (TARGET_GROWTH - 1)),
                    bb.verdict(rss <= limit))
            say(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
