#ifndef CBTLIB_API_CBTLIB_H_
#define CBTLIB_API_CBTLIB_H_

/* The changed-block tracker's interface: given a volume and two snapshot identifiers it tells
 * which blocks of the volume changed between them and serves their contents.
 *
 * Calling order: Init; then GetDiffBitmap, GetDiffBitmapRange, GetBlock, GetFileChangesMap and ExcludeFiles in any
 * order; then FreeHandle once for every handle from Init or ExcludeFiles. A handle (with the
 * handles made from it) is used by one thread at a time. Buffers belong to the caller: ask for
 * the size with a null buffer, then call again with a buffer of that size. A thread that calls
 * Init keeps what it learnt of the machine's disks for its next Init (partition tables, snapshot
 * records), each checked against the disk or file again before use, until it ends; no file or
 * device stays open between calls but through a handle. */

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CBTLIB_EXPORT __attribute__((visibility("default")))

typedef struct TrackerHandle TrackerHandle;

/* Results. */
#define CBTLIB_OK 0
#define CBTLIB_SIZE_ONLY 1        /* the needed byte count was stored, nothing copied */
#define CBTLIB_NO_MORE_BLOCKS 2   /* GetBlock: the walk is over */
#define CBTLIB_BLOCK_ERROR (-1)   /* GetBlock: buffer too small (size stored) or read error */
#define CBTLIB_BAD_ARGUMENT (-2)  /* bad argument, buffer too small for a map, or Init failed */
#define CBTLIB_NOT_FOUND (-3)     /* no NTFS file system on the new snapshot, or a path unknown */

/* Snapshot identifiers are lower-case GUID text without braces. blockSize is a multiple of 4096
 * from 4096 to 131072. flags bit 0 adds the newest snapshot's own overlay blocks.
 * 0 with a new handle in *out (written only on success), or -2. */
CBTLIB_EXPORT int32_t Init(TrackerHandle** out, const char* volume, const char* baseSnapshotId,
                           const char* newSnapshotId, uint64_t blockSize, int32_t flags);

/* The changed-block bitmap: one bit per block, least significant bit first.
 * Null buffer: *size = byte count, 1. *size too small: -2, *size unchanged. Else copied, 0. */
CBTLIB_EXPORT int32_t GetDiffBitmap(TrackerHandle* handle, void* buffer, uint64_t* size);

/* Part of the changed-block bitmap, so that the map of a large volume need not be held whole:
 * the bytes from byte `offset` on, at most *size of them, copied to buffer; *size = the count
 * copied, 0. An offset at or past the map's end, or a null buffer: -2. */
CBTLIB_EXPORT int32_t GetDiffBitmapRange(TrackerHandle* handle, uint64_t offset, void* buffer,
                                         uint64_t* size);

/* The next changed block, in ascending order, read from the new snapshot: 0 with blockSize bytes
 * in buffer, *length = block size and *blockIndex (when not null) its index; 2 when there is none
 * left; -1 when *length is too small (*length = block size, the same block comes next) or the
 * block cannot be read (the walk ends). verify skips blocks equal in the base snapshot. */
CBTLIB_EXPORT int32_t GetBlock(TrackerHandle* handle, void* buffer, uint64_t* length,
                               uint64_t* blockIndex, bool verify);

/* One bit per block of the file at `path` ("/dir/file" on the volume) that changed. */
CBTLIB_EXPORT int32_t GetFileChangesMap(TrackerHandle* handle, const char* path, void* buffer,
                                        uint64_t* size);

/* A new handle whose bitmap no longer holds the blocks of the files named in `paths` (ended by a
 * null pointer). */
CBTLIB_EXPORT int32_t ExcludeFiles(TrackerHandle* handle, TrackerHandle** out, const char** paths);

/* Releases a handle; null is ignored. */
CBTLIB_EXPORT void FreeHandle(TrackerHandle* handle);

#ifdef __cplusplus
}
#endif

#endif  // CBTLIB_API_CBTLIB_H_
