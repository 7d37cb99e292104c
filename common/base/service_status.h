#pragma once

// What the agent is doing, as the desktop program shows it. The high four bits give the class
// (status & kServiceStatusClassMask). Shared with the desktop program: the numbers never change.
enum ServiceStatus {
  SS_UNKNOWN = 0,  // nothing written yet: what an empty slot reads as
  SS_AUTH = 0x1000,
  SS_AUTH_IDLE = 0x1001,
  SS_AUTH_AUTHING = 0x1002,
  SS_AUTH_DONE = 0x1003,
  SS_AUTH_ERROR = 0x1004,
  SS_IDLE = 0x2000,
  SS_IDLE_EDIT_CONN = 0x2001,
  SS_IDLE_CHECK_TOKEN = 0x2002,
  SS_BACKUP = 0x3000,
  SS_BACKUP_INITIALIZE = 0x3001,
  SS_BACKUP_SNAPSHOT = 0x3002,
  SS_BACKUP_UPLOAD = 0x3003,
  SS_RESTORE = 0x4000,
  SS_ERROR = 0xF000,
};

constexpr int kServiceStatusClassMask = 0xF000;

inline int serviceStatusClass(int status) { return status & kServiceStatusClassMask; }
