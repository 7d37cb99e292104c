#pragma once

#include "platform/service/service_manager.h"

// `warden forget-server`: the way back for an administrator after the server's certificate
// changed. The agent never trusts a new certificate on its own (every channel must show the
// pinned one, and logging out needs the server), so this local command drops the stored
// connection and its certificate pin; the desktop program's wizard then enrols the agent again
// as on first use. It is also the way on when both copies of the device identity are lost
// (warden/device/device_identity.h): without a stored connection the next start may make a new
// one, and the agent is enrolled as a new device.
//
// Root only: anyone else is refused before anything is read or changed. Works whether the
// service runs or not: a running service is stopped for the change and started again, so that
// it starts without a connection. The drop holds the data folder's lock, so it never edits a
// folder that another service holds (then nothing changes and the result is 1). Lines go to
// standard error.

// 0 when nothing is stored any more (also when nothing was), 1 otherwise.
int forgetServerMain(platform::ServiceManager& manager);
