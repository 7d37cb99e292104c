#pragma once

#include "testserver/core/action_table.h"

namespace testserver {

// The agent's actions, grouped by the part of the agent that sends them. Each group lives in
// its own file; a script still overrides any of them per action. The event loop, backups and
// restores keep state of their own: each TestServer registers its backends (server_backends.h).
void addAccountActions(ActionTable& table);    // enrolment, login and account commands
void addQueryActions(ActionTable& table);      // logs, run results, installer download

}  // namespace testserver
