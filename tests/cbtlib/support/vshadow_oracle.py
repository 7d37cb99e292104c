#!/usr/bin/python3
"""Bytes of a shadow copy as libvshadow (an independent reader of the store format) rebuilds them.

libvshadow reads stores that lie on the shadowed volume itself. For a volume whose stores lie on
another volume, it is handed a composed volume: the live volume's bytes, every store block
(records and kept data) from the storage volume, and in place of the live volume's catalog one
that lists each store entry followed by its location entry from the storage volume's catalog.
Blocks that are both store blocks and live data of the shadowed volume cannot be told apart
there; they are reported as such and left out of the comparison.

usage: vshadow_oracle.py LIVE OFFSET SIZE STORAGE OFFSET SNAPSHOT_ID BLOCK_SIZE OUT
  Block indices (of BLOCK_SIZE bytes) come one per line on standard input. OUT receives the
  snapshot's bytes of each block, in order. Standard output lists "ambiguous INDEX" lines.
"""
import os
import struct
import sys

import pyvshadow

STORE_BLOCK = 16384
HEADER = 128
DATA = STORE_BLOCK - HEADER
VOLUME_HEADER = 0x1E00
ENTRY = 128


class Part:
    """A byte range of an image file."""

    def __init__(self, path, offset, size):
        self.file = open(path, "rb")
        self.offset = offset
        self.size = size

    def pread(self, at, length):
        length = max(0, min(length, self.size - at))
        self.file.seek(self.offset + at)
        return self.file.read(length)


def chain(part, start):
    """Block offsets of a record's chain (the same loop protection as the reader)."""
    blocks, seen, at = [], set(), start
    while at and at not in seen and at + STORE_BLOCK <= part.size:
        seen.add(at)
        blocks.append(at)
        at = struct.unpack_from("<Q", part.pread(at, HEADER), 40)[0]
    return blocks


def record(part, start):
    return b"".join(part.pread(b + HEADER, DATA) for b in chain(part, start))


def catalog(part):
    offset = struct.unpack_from("<Q", part.pread(VOLUME_HEADER, 96), 48)[0]
    data = record(part, offset)
    entries = []
    for at in range(0, len(data) - ENTRY + 1, ENTRY):
        kind = struct.unpack_from("<Q", data, at)[0]
        if kind == 0:
            break
        entries.append(data[at:at + ENTRY])
    return offset, entries


class Composed:
    """The file object libvshadow reads."""

    def __init__(self, live, storage):
        self.live, self.storage, self.pos = live, storage, 0
        self.size = live.size
        catalog_at, own = catalog(live)
        _, stored = catalog(storage)
        locations = {e[16:32]: e for e in stored if e[0] == 3}
        entries = []
        self.store_blocks = set()
        for e in own:
            if e[0] != 2 or e[16:32] not in locations:
                continue
            loc = locations[e[16:32]]
            entries += [e, loc]
            block_list, info, ranges, current = struct.unpack_from("<QxxxxxxxxxxxxxxxxQQQ", loc, 8)
            previous = struct.unpack_from("<Q", loc, 72)[0]
            for start in (block_list, info, ranges, current, previous):
                self.store_blocks.update(chain(storage, start))
            descriptors = record(storage, block_list)
            for at in range(0, len(descriptors) - 31, 32):
                store_offset = struct.unpack_from("<Q", descriptors, at + 16)[0]
                if store_offset and store_offset % STORE_BLOCK == 0 and \
                        store_offset + STORE_BLOCK <= storage.size:
                    self.store_blocks.add(store_offset)
        # The composed catalog fills the chain's first block; the rest of the chain is empty.
        body = b"".join(entries) + bytes(ENTRY)
        self.catalog = {}
        for b in chain(live, catalog_at):
            self.catalog[b] = live.pread(b, HEADER) + body + bytes(DATA - len(body))
            body = b""
        self.same = live.file.name == storage.file.name and live.offset == storage.offset

    def block(self, at):
        if at in self.catalog:
            return self.catalog[at]
        if at in self.store_blocks:
            return self.storage.pread(at, STORE_BLOCK)
        return self.live.pread(at, STORE_BLOCK)

    def read(self, size=-1):
        if size < 0:
            size = self.size - self.pos
        size = max(0, min(size, self.size - self.pos))
        out = bytearray()
        while len(out) < size:
            at = self.pos + len(out)
            base = at - at % STORE_BLOCK
            out += self.block(base)[at - base:at - base + size - len(out)]
        self.pos += len(out)
        return bytes(out)

    def seek(self, offset, whence=os.SEEK_SET):
        self.pos = offset if whence == os.SEEK_SET else (
            self.pos + offset if whence == os.SEEK_CUR else self.size + offset)

    def tell(self):
        return self.pos

    def get_size(self):
        return self.size


def main():
    live_path, live_off, size, storage_path, storage_off, snapshot, block_size, out = sys.argv[1:9]
    size, block_size = int(size), int(block_size)
    live = Part(live_path, int(live_off), size)
    storage_part_size = os.path.getsize(storage_path) - int(storage_off)
    storage = Part(storage_path, int(storage_off), storage_part_size)
    composed = Composed(live, storage)
    volume = pyvshadow.volume()
    volume.open_file_object(composed)
    store = None
    for i in range(volume.number_of_stores):
        s = volume.get_store(i)
        if s.copy_identifier == snapshot:
            store = s
    if store is None:
        sys.exit("no store of snapshot " + snapshot)
    with open(out, "wb") as sink:
        for line in sys.stdin:
            index = int(line)
            first, last = index * block_size, (index + 1) * block_size
            if not composed.same and any(
                    b in composed.store_blocks
                    for b in range(first - first % STORE_BLOCK, last, STORE_BLOCK)):
                print("ambiguous", index)
            length = min(block_size, store.volume_size - first)
            data = store.read_buffer_at_offset(length, first) if length > 0 else b""
            sink.write(data + bytes(block_size - len(data)))


if __name__ == "__main__":
    main()
