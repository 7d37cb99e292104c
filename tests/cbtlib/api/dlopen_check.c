/* Loads libcbtlib.so the way a program does (dlopen, symbols by plain name) and checks the size
 * protocol, the block sizes Init accepts and the GetBlock cursor over a crafted volume.
 * Usage: cbtlib_dlopen_test LIBRARY FIXTURE-PROGRAM */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cbtlib/api/cbtlib.h"
#include "tests/cbtlib/support/two_snapshot_ids.h"

/* Pointer types matching the exported signatures, so the symbols found by dlsym can be called
   through them. */
typedef int32_t (*InitFn)(TrackerHandle**, const char*, const char*, const char*, uint64_t, int32_t);
typedef int32_t (*GetDiffBitmapFn)(TrackerHandle*, void*, uint64_t*);
typedef int32_t (*GetBlockFn)(TrackerHandle*, void*, uint64_t*, uint64_t*, bool);
typedef int32_t (*GetFileChangesMapFn)(TrackerHandle*, const char*, void*, uint64_t*);
typedef int32_t (*ExcludeFilesFn)(TrackerHandle*, TrackerHandle**, const char**);
typedef void (*FreeHandleFn)(TrackerHandle*);

static InitFn init_;
static GetDiffBitmapFn getDiffBitmap_;
static GetBlockFn getBlock_;
static GetFileChangesMapFn getFileChangesMap_;
static ExcludeFilesFn excludeFiles_;
static FreeHandleFn freeHandle_;
/* The fixture volume's file path, built in main and shared by every check. */
static char volume_[4096];
/* Counts failed checks; the CHECK macro never stops the run, so all groups report. */
static int failures_;

#define CHECK(cond)                                                    \
  do {                                                                 \
    if (!(cond)) {                                                     \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures_;                                                     \
    }                                                                  \
  } while (0)

/* Runs a program with up to three arguments and waits for it. Returns its exit status, 127 when
   exec fails in the child, or -1 on fork, wait or abnormal exit. */
static int run(const char* program, const char* arg1, const char* arg2, const char* arg3) {
  pid_t pid = fork();
  int status = 0;
  if (pid == 0) {
    execl(program, program, arg1, arg2, arg3, (char*)NULL);
    _exit(127);
  }
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/* A missing export ends the run at once, since no check could call it. */
static void* symbol(void* library, const char* name) {
  void* p = dlsym(library, name);
  if (p == NULL) {
    fprintf(stderr, "missing export %s\n", name);
    exit(1);
  }
  return p;
}

/* dlsym gives an object pointer; copying its bytes is the portable way to a function pointer. */
#define LOAD(fn, name)                     \
  do {                                     \
    void* p_ = symbol(library, name);      \
    memcpy(&(fn), &p_, sizeof(p_));        \
  } while (0)

/* Opens a handle from the base snapshot to the new one. A failed Init counts as a failure and
   leaves the handle NULL, which the callers test before going on. */
static TrackerHandle* open_handle(uint64_t blockSize) {
  TrackerHandle* handle = NULL;
  CHECK(init_(&handle, volume_, TWO_SNAPSHOT_BASE_ID, TWO_SNAPSHOT_NEW_ID, blockSize, 0) == 0);
  return handle;
}

static void check_block_sizes(void) {
  static const struct {
    uint64_t size;
    int32_t result;
  } table[] = {
      {0, -2},    {2048, -2},  {4097, -2},  {6144, -2},   {131072 + 4096, -2}, {262144, -2},
      {4096, 0},  {8192, 0},   {12288, 0},  {131072, 0},
  };
  size_t i;
  for (i = 0; i < sizeof(table) / sizeof(table[0]); ++i) {
    /* A sentinel that is never dereferenced; it shows whether a failing Init wrote the out
       pointer. */
    TrackerHandle* handle = (TrackerHandle*)0x1;
    int32_t rc = init_(&handle, volume_, TWO_SNAPSHOT_BASE_ID, TWO_SNAPSHOT_NEW_ID, table[i].size, 0);
    if (rc != table[i].result) {
      fprintf(stderr, "block size %llu: %d, expected %d\n", (unsigned long long)table[i].size,
              rc, table[i].result);
      ++failures_;
    }
    if (rc == 0) {
      freeHandle_(handle);
    } else {
      CHECK(handle == (TrackerHandle*)0x1); /* written only on success */
    }
  }
}

static void check_identifiers(void) {
  TrackerHandle* handle = NULL;
  /* Each call breaks one argument: a null out pointer, an identifier the volume lacks, another
     identifier, the base identifier in braces, and the two snapshots in reverse order. */
  CHECK(init_(NULL, volume_, TWO_SNAPSHOT_BASE_ID, TWO_SNAPSHOT_NEW_ID, 4096, 0) == -2);
  CHECK(init_(&handle, volume_, TWO_SNAPSHOT_UNKNOWN_ID, TWO_SNAPSHOT_NEW_ID, 4096, 0) == -2);
  CHECK(init_(&handle, volume_, "AAAAAAAA-0000-4000-8000-000000000001", TWO_SNAPSHOT_NEW_ID, 4096, 0) == -2);
  CHECK(init_(&handle, volume_, "{" TWO_SNAPSHOT_BASE_ID "}", TWO_SNAPSHOT_NEW_ID, 4096, 0) == -2);
  /* The new snapshot's store comes before the base's: no range. */
  CHECK(init_(&handle, volume_, TWO_SNAPSHOT_NEW_ID, TWO_SNAPSHOT_BASE_ID, 4096, 0) == -2);
  CHECK(handle == NULL);
}

static void check_size_protocol(void) {
  TrackerHandle* handle = open_handle(4096);
  unsigned char map[260];
  unsigned char big[300];
  uint64_t size = 0;
  if (handle == NULL) return;
  /* A null handle is rejected before the null size is looked at. Calling with a null map and a
     size asks for the needed size: return value 1, and size set to 260. */
  CHECK(getDiffBitmap_(NULL, NULL, &size) == -2);
  CHECK(getDiffBitmap_(handle, NULL, NULL) == -2);
  CHECK(getDiffBitmap_(handle, NULL, &size) == 1);
  CHECK(size == sizeof(map));
  /* One byte too small gives -2, leaves size as it was and writes nothing to the map. */
  size = sizeof(map) - 1;
  memset(map, 0xEE, sizeof(map));
  CHECK(getDiffBitmap_(handle, map, &size) == -2);
  CHECK(size == sizeof(map) - 1);
  CHECK(map[0] == 0xEE);
  size = sizeof(big);
  memset(big, 0xEE, sizeof(big));
  CHECK(getDiffBitmap_(handle, big, &size) == 0);
  CHECK(size == sizeof(map));
  CHECK(big[sizeof(map)] == 0xEE); /* nothing written past the map */
  /* Bit i sits in byte i / 8, so byte 5 holds blocks 40..47. Byte 259 stays 0 because no block
     exists past 2051. */
  CHECK(big[5] == 0xFF);           /* 4 KiB blocks 40..47 */
  CHECK(big[256] == 0x0F);         /* 2048..2051, the last one cut by the volume's end */
  CHECK(big[259] == 0x00);
  freeHandle_(handle);
}

static void check_cursor(void) {
  TrackerHandle* handle = open_handle(4096);
  unsigned char block[4096];
  /* Starts one byte short of a 4 KiB block to test the length protocol. */
  uint64_t length = sizeof(block) - 1;
  uint64_t index = 0;
  int count = 1;
  if (handle == NULL) return;
  CHECK(getBlock_(handle, NULL, &length, &index, false) == -2);
  CHECK(getBlock_(handle, block, NULL, &index, false) == -2);
  /* One byte short: -1, the needed length, and the same block comes next. */
  CHECK(getBlock_(handle, block, &length, &index, false) == -1);
  CHECK(length == sizeof(block));
  CHECK(getBlock_(handle, block, &length, &index, false) == 0);
  /* Block 40 is the first changed block, matching byte 5 of the bitmap above. */
  CHECK(index == 40);
  CHECK(block[0] == 'L');
  while (getBlock_(handle, block, &length, NULL, false) == 0) ++count;
  CHECK(count == TWO_SNAPSHOT_CHANGED_4K);
  /* Once the blocks run out, every further call keeps returning 2. */
  CHECK(getBlock_(handle, block, &length, &index, false) == 2);
  CHECK(getBlock_(handle, block, &length, &index, false) == 2);
  freeHandle_(handle);

  handle = open_handle(4096);
  count = 0;
  while (getBlock_(handle, block, &length, &index, true) == 0) ++count;
  CHECK(count == TWO_SNAPSHOT_VERIFIED_4K);
  freeHandle_(handle);
}

static void check_partial_last_block(void) {
  /* At 8 KiB the last block holds 4608 bytes of the volume; the rest reads as zeros. */
  TrackerHandle* handle = open_handle(8192);
  unsigned char block[8192];
  uint64_t length = sizeof(block);
  uint64_t index = 0;
  uint64_t last = 0;
  size_t i;
  int zeros = 1;
  if (handle == NULL) return;
  while (getBlock_(handle, block, &length, &index, false) == 0) last = index;
  freeHandle_(handle);
  CHECK(last == 1025);
  handle = open_handle(8192);
  /* The second handle walks again and stops on block 1025, so that block's bytes are still in the
     buffer for the checks below. */
  while (getBlock_(handle, block, &length, &index, false) == 0 && index != 1025) {
  }
  CHECK(index == 1025);
  CHECK(block[0] == 'Q' && block[4607] == 'Q');
  for (i = 4608; i < sizeof(block); ++i) zeros &= block[i] == 0;
  CHECK(zeros);
  freeHandle_(handle);
}

static void check_file_exports(void) {
  TrackerHandle* handle = open_handle(4096);
  TrackerHandle* derived = NULL;
  const char* paths[] = {"/file.txt", NULL};
  uint64_t size = 0;
  if (handle == NULL) return;
  CHECK(getFileChangesMap_(NULL, "/file.txt", NULL, &size) == -2);
  /* With a valid handle, both file exports return -3, while a null handle or a null out pointer
     gives -2. The derived handle stays NULL. */
  CHECK(getFileChangesMap_(handle, "/file.txt", NULL, &size) == -3);
  CHECK(excludeFiles_(handle, NULL, paths) == -2);
  CHECK(excludeFiles_(handle, &derived, paths) == -3);
  CHECK(derived == NULL);
  freeHandle_(handle);
  /* FreeHandle is also called with NULL, to check that it accepts it. */
  freeHandle_(NULL);
}

int main(int argc, char** argv) {
  char dir[] = "/tmp/cbtlib-dlopen-XXXXXX";
  char programData[4200];
  void* library;
  if (argc != 3) {
    fprintf(stderr, "usage: %s LIBRARY FIXTURE-PROGRAM\n", argv[0]);
    return 2;
  }
  /* mkdtemp replaces the XXXXXX in place, and the fixture program writes the volume into that
     folder. */
  if (mkdtemp(dir) == NULL || run(argv[2], dir, NULL, NULL) != 0) {
    fprintf(stderr, "cannot build the fixture\n");
    return 1;
  }
  snprintf(volume_, sizeof(volume_), "%s/%s", dir, TWO_SNAPSHOT_VOLUME_FILE);
  snprintf(programData, sizeof(programData), "%s/%s", dir, TWO_SNAPSHOT_PROGRAMDATA);
  /* PROGRAMDATA is set before the library is loaded, so it is already in place when any export
     runs. */
  setenv("PROGRAMDATA", programData, 1);

  /* RTLD_NOW resolves every symbol at load time, so a library with an unresolved dependency fails
     here rather than during a check. */
  library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "dlopen: %s\n", dlerror());
    run("/bin/rm", "-rf", dir, NULL);
    return 1;
  }
  LOAD(init_, "Init");
  LOAD(getDiffBitmap_, "GetDiffBitmap");
  LOAD(getBlock_, "GetBlock");
  LOAD(getFileChangesMap_, "GetFileChangesMap");
  LOAD(excludeFiles_, "ExcludeFiles");
  LOAD(freeHandle_, "FreeHandle");

  /* Each group opens and frees its own handles, so the groups do not depend on each other's cursor
     state. */
  check_block_sizes();
  check_identifiers();
  check_size_protocol();
  check_cursor();
  check_partial_last_block();
  check_file_exports();

  dlclose(library);
  /* The temporary folder is removed whether or not checks failed. */
  run("/bin/rm", "-rf", dir, NULL);
  if (failures_ != 0) {
    fprintf(stderr, "%d check(s) failed\n", failures_);
    return 1;
  }
  printf("all checks passed\n");
  return 0;
}
