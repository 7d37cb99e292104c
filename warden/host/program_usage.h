#pragma once

#include "warden/host/command_line.h"

// The commands the `warden` program takes, for an administrator who ran it without one, asked
// for help, or typed a word it does not take: the dispatcher's failure line alone names nothing
// to do next.

namespace WS {

// Writes the commands to the debugger output, one line each.
void printProgramUsage();

// Writes the usage of `command` alone (all of them for the service's own run).
void printCommandUsage(Command command);

}  // namespace WS
