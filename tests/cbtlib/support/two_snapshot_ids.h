#ifndef TESTS_CBTLIB_SUPPORT_TWO_SNAPSHOT_IDS_H_
#define TESTS_CBTLIB_SUPPORT_TWO_SNAPSHOT_IDS_H_

/* The crafted two-snapshot volume (two_snapshot_fixture.h), as C and C++ tests see it.
 * Volume of 8 MiB + 12800 bytes: 513 store blocks of 16 KiB, the last one cut short, and 2052
 * blocks of 4 KiB, the last holding 512 bytes. Between the base and the new snapshot:
 *   16 KiB block 10  changed contents          -> 4 KiB blocks 40..43
 *   16 KiB block 11  copied, contents the same -> 44..47 (dropped when verifying)
 *   16 KiB block 130 allocated after the base  -> 520..523 (never compared)
 *   16 KiB block 512 changed, cut by the end   -> 2048..2051 */
#define TWO_SNAPSHOT_VOLUME_SIZE (8388608ull + 12800ull)
#define TWO_SNAPSHOT_VOLUME_FILE "volume.img"
#define TWO_SNAPSHOT_BASE_ID "aaaaaaaa-0000-4000-8000-000000000001"
#define TWO_SNAPSHOT_BASE_SET "aaaaaaaa-0000-4000-8000-0000000000a1"
#define TWO_SNAPSHOT_NEW_ID "bbbbbbbb-0000-4000-8000-000000000002"
#define TWO_SNAPSHOT_NEW_SET "bbbbbbbb-0000-4000-8000-0000000000b2"
#define TWO_SNAPSHOT_UNKNOWN_ID "cccccccc-0000-4000-8000-000000000003"
#define TWO_SNAPSHOT_PROGRAMDATA "programdata"
#define TWO_SNAPSHOT_CHANGED_4K 16
#define TWO_SNAPSHOT_VERIFIED_4K 12

#endif
