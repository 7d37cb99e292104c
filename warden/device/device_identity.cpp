#include "warden/device/device_identity.h"

#include <errno.h>

#include <cstring>

#include "platform/sysinfo/kept_identity.h"
#include "warden/db/system_db.h"
#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr int kNoStoredConnection = -2;
constexpr int kNoStoredValue = 1;
constexpr char kRowName[] = "the system database's device_uuid";

// One of the two places: 0 with the UUID, -ENOENT when it holds nothing, -EINVAL when what it
// holds is no UUID, another negative errno when it cannot be read.
struct Copy {
  int rc = -ENOENT;
  std::string uuid;
};

Copy fileCopy(const std::string& path) {
  Copy copy;
  copy.rc = platform::ReadKeptIdentity(path, &copy.uuid);
  return copy;
}

Copy rowCopy(SystemDB& db) {
  Copy copy;
  std::string value;
  const int rc = db.getSystemValue(kDeviceUuidValue, &value);
  if (rc == kNoStoredValue) return copy;
  if (rc != 0) {
    copy.rc = -EIO;
    return copy;
  }
  copy.uuid = platform::NormalizeUuid(value);
  copy.rc = copy.uuid.empty() ? -EINVAL : 0;
  return copy;
}

// " (tried A: why; B: why)" for the sources that gave nothing; "" when none was passed over.
std::string passedOver(const platform::ProductUuidSearch& search) {
  std::string text;
  for (const std::string& one : search.passed_over) text += (text.empty() ? " (tried " : "; ") + one;
  return text.empty() ? text : text + ")";
}

// What the machine gives beside the kept identity `uuid`, as the end of a log line.
std::string machineNote(const MachineIdentity& machine, const std::string& uuid) {
  if (machine.uuid.empty()) return "; the machine gives none" + passedOver(machine.search);
  if (machine.uuid == uuid) return " (the machine's own, from " + machine.search.used + ")";
  return "; the machine now gives " + machine.uuid + " (from " + machine.search.used + "), which does not replace it";
}

void logKept(const std::string& from, const std::string& how, const MachineIdentity& machine, const std::string& uuid) {
  const std::string note = machineNote(machine, uuid);
  if (machine.uuid == uuid) {
    WLOG_INFO(kComponent, "Device UUID from %s, %s%s", from.c_str(), how.c_str(), note.c_str());
  } else {
    WLOG_WARNING(kComponent, "Device UUID from %s, %s%s", from.c_str(), how.c_str(), note.c_str());
  }
}

int refuse(const std::string& why) {
  WLOG_ERROR(kComponent, "No device UUID: %s", why.c_str());
  return -1;
}

// A copy that is there but unusable stops the start; it is never overwritten. True when one is.
bool refusedDamage(const std::string& path, const Copy& file, const Copy& row, const MachineIdentity& machine) {
  if (file.rc == -EINVAL) {
    refuse((machine.uuid.empty() ? "the machine gives none" + passedOver(machine.search) + ", and " : std::string()) +
           path + " cannot be used (it holds no UUID): " + std::strerror(EINVAL));
    WLOG_WARNING(kComponent, "%s is left as it is%s", path.c_str(),
                 row.rc == 0 ? "; once it is removed, it is written again from the system database" : "");
    return true;
  }
  if (file.rc != 0 && file.rc != -ENOENT) {
    refuse(path + " cannot be read: " + std::strerror(-file.rc));
    return true;
  }
  if (row.rc == -EINVAL) {
    refuse(std::string(kRowName) + " holds no UUID" + (file.rc == 0 ? " (" + path + " holds " + file.uuid + ")" : ""));
    WLOG_WARNING(kComponent, "%s is left as it is%s", kRowName,
                 file.rc == 0 ? "; once it is deleted, it is written again from the file" : "");
    return true;
  }
  if (row.rc != 0 && row.rc != -ENOENT) {
    refuse(std::string(kRowName) + " cannot be read");
    return true;
  }
  return false;
}

int writeRow(SystemDB& db, const std::string& uuid) {
  return db.setSystemValue(kDeviceUuidValue, uuid) == 0 ? 0 : refuse(std::string(kRowName) + " cannot be written");
}

int writeFile(const std::string& path, const std::string& uuid) {
  const int rc = platform::KeepIdentity(path, uuid);
  return rc == 0 ? 0 : refuse(path + " cannot be written: " + std::strerror(-rc));
}

// Neither place holds an identity. Only a machine that no server knows yet gets a new one: with a
// stored connection, a new identity would silently make the machine another device there.
int makeFirst(SystemDB& db, const std::string& path, const MachineIdentity& machine, std::string* uuid) {
  ConnectionSetting connection;
  ProxySetting proxy;
  const int stored = db.getConnection(&connection, &proxy);
  if (stored == 0) {
    return refuse("neither " + path + " nor the system database holds the identity this agent used with the server "
                  "at " + connection.server_name + " (" + connection.cb_id + "), and a new one would make it "
                  "another device there. Run `warden forget-server` to drop that connection, then start the "
                  "service and enrol it again as a new device");
  }
  if (stored != kNoStoredConnection) {
    return refuse("neither " + path + " nor the system database holds one, and whether a server connection is "
                  "stored cannot be read");
  }
  const std::string made = machine.uuid.empty() ? platform::RandomUuid() : machine.uuid;
  if (made.empty()) return refuse("the machine gives none" + passedOver(machine.search) + " and no random one can be made");
  // The file first: a crash before the row leaves a file that the next start copies over.
  if (writeFile(path, made) != 0 || writeRow(db, made) != 0) return -1;
  *uuid = made;
  if (machine.uuid.empty()) {
    WLOG_WARNING(kComponent, "Device UUID from %s, made now since the machine gives none%s", path.c_str(),
                 passedOver(machine.search).c_str());
  } else {
    WLOG_INFO(kComponent, "Device UUID from %s%s, kept from now on in %s and the system database",
              machine.search.used.c_str(), passedOver(machine.search).c_str(), path.c_str());
  }
  return 0;
}

}  // namespace

int keepDeviceIdentity(SystemDB& db, const std::string& data_dir, const MachineIdentity& machine, std::string* uuid) {
  const std::string path = data_dir + "/" + platform::kKeptIdentityFileName;
  const Copy file = fileCopy(path);
  const Copy row = rowCopy(db);
  if (refusedDamage(path, file, row, machine)) return -1;
  if (file.rc == 0 && row.rc == 0) {
    if (file.uuid != row.uuid) {
      return refuse(path + " holds " + file.uuid + " but the system database holds " + row.uuid +
                    " (the one the service used last); both are left as they are: remove " + path +
                    " to go on with " + row.uuid);
    }
    if (machine.uuid.empty()) {
      WLOG_WARNING(kComponent, "Device UUID from %s, made earlier since the machine gives none%s", path.c_str(),
                   passedOver(machine.search).c_str());
    } else {
      logKept(path, "made earlier", machine, file.uuid);
    }
  } else if (file.rc == 0) {
    if (writeRow(db, file.uuid) != 0) return -1;
    logKept(path, "written again into the system database, which had lost it", machine, file.uuid);
  } else if (row.rc == 0) {
    if (writeFile(path, row.uuid) != 0) return -1;
    logKept("the system database", path + " was missing and is written again", machine, row.uuid);
  } else {
    return makeFirst(db, path, machine, uuid);
  }
  *uuid = file.rc == 0 ? file.uuid : row.uuid;
  return 0;
}
