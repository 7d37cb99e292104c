#pragma once

// Results of the channel layer and of the server connection built on it.
// 0 is success; every failure is one of the negative codes. The texts only reach log lines.
enum {
  ERR_OK = 0,
  ERR_INT = -1,
  ERR_IO = -2,
  ERR_SYS = -3,
  ERR_INVAL = -4,
  ERR_PROTO = -5,
  ERR_AUTH = -6,
  ERR_SERVER = -7,
  ERR_CONFLICT = -8,
  ERR_TIMEOUT = -9,
  ERR_VERSION = -10,
  ERR_NOENT = -11,
  ERR_USER = -12,
  ERR_PASSWORD = -13,
  ERR_ORLADISABLE = -14,
  ERR_QUOTA = -15,
  ERR_DISKFULL = -16,
  ERR_SYNCFOLDER_MISS = -17,
  ERR_VIEW = -18,
  ERR_PERMISS = -19,
  ERR_VIEW_PATH = -20,
  ERR_CH_CONNECTION_ABORT = -21,
  ERR_LOCAL_DISKFULL = -22,
  ERR_LOCKED_FILE = -23,
  ERR_SSL_VERIFY_FAIL = -24,
  ERR_SSL_CHANGE = -25,
  ERR_PERMISS_READ_ONLY = -26,
  ERR_NO_UPLOAD_PERM = -27,
  ERR_CONFLICT_DOWNLOAD = -28,
  ERR_NOT_MOUNTED = -29,
  ERR_WATCH_VOL_UMOUNT = -30,
  ERR_SESSION_INITIAL = -31,
  ERR_NO_ACCESS_PERM = -32,
  ERR_BUILD_NUM_CHANGED = -33,
  ERR_FILE_TOO_BIG = -34,
  ERR_IP_NOT_ALLOW = -35,
  ERR_CB_ID_CHANGE = -36,
  ERR_OTP_REQUIRED = -37,
  ERR_USER_MAX_TRIES = -38,
  ERR_INVALID_OTP = -39,
  ERR_OTP_ENFORCED = -40,
  ERR_SHARE_QUOTA_FULL = -41,
  ERR_MAX = -42,  // end marker of the table, has no text of its own
};

// The English text of a result code; "Unknown error" for anything past the table.
// The returned pointer is static and never freed.
const char* ErrorCodeText(int code);
