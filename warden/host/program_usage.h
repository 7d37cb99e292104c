#pragma once

// The commands the `warden` program takes, for an administrator who ran it without one (or
// asked for help): the dispatcher's failure line alone names nothing to do next.

namespace WS {

// Writes the commands to the debugger output, one line each.
void printProgramUsage();

}  // namespace WS
