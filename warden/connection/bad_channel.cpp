/*
 * Gives each failing operation of the stand-by channel one CRIT log line and an error code:
 * opening and moving bytes return ERR_IO, the TLS upgrade returns ERR_SYS, and IsClosed reports
 * true.
 */
#include "warden/connection/bad_channel.h"

#include "common/base/error_code.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "connection_debug";

// Opening and moving bytes fail as an I/O error, the TLS upgrade as a local one.
constexpr int kBadIo = ERR_IO;
constexpr int kBadUpgrade = ERR_SYS;

}  // namespace

#define BAD_FUNCTION() WLOG_CRIT(kComponent, "bad function in use\n")

// A function-local static is built once even under concurrent first calls, and the private
// constructor leaves this as the only instance.
BadChannel& BadChannel::getInstance() {
  static BadChannel instance;
  return instance;
}

int BadChannel::Open(kov::socket_type, bool) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::Open(const char*) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::Open(const char*, int) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::ConvertToSSLChannel(bool) {
  BAD_FUNCTION();
  return kBadUpgrade;
}

int BadChannel::ReadByte(uint8_t*) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::ReadInt16(uint16_t*) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::ReadInt32(uint32_t*) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::ReadInt64(uint64_t*) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::WriteByte(uint8_t) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::WriteInt16(uint16_t) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::WriteInt32(uint32_t) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::WriteInt64(uint64_t) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::Read(char*, uint64_t) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::Read(char*, uint64_t, uint64_t&) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::Write(const char*, uint64_t) {
  BAD_FUNCTION();
  return kBadIo;
}

int BadChannel::FlushWrite(int) {
  BAD_FUNCTION();
  return kBadIo;
}

// Even this query logs, so any touch of the stand-by channel shows in the log.
bool BadChannel::IsClosed() const {
  BAD_FUNCTION();
  return true;
}
