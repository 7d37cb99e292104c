#pragma once

#include <string>

// Storing the current server connection (the connection holder's records, or empty records when
// there is none) in the system database. On success an activity entry DEVICE_CONNECT with the
// server address and user name is added (not reported to the server). 0, or -1 after logging
// the failure; nothing else is changed on failure.
int addConnectionToDb();     // stores it in place of any stored connection
int updateConnectionInDb();  // overwrites the stored connection; nothing when none is stored

// The identifier of the server of the current connection; -1 (out untouched) without one.
int GetCbID(std::string& out);
