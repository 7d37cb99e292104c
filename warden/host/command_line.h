#pragma once

#include <string>

// What the `warden` program was asked to do, read from its whole command line before anything is
// touched: each command takes exactly the words its usage names, so that a word meant as a
// question ("--help") or a typing slip never runs a command that changes the machine.
//
//   warden                                   runs as the service (how both managers start it)
//   warden install|start|stop|uninstall [NAME]
//   warden forget-server
//   warden [COMMAND] --help | -h | help      prints the usage (of COMMAND when given)
//   warden help COMMAND                      the same
//
// A word that begins with '-' is an option, never a NAME, and "help" is no NAME either.

namespace WS {

enum class Command { kService, kInstall, kStart, kStop, kUninstall, kForgetServer };

struct CommandLine {
  Command command = Command::kService;
  std::string service_name;  // the NAME given, "" when none
  bool help = false;         // the usage was asked for
  std::string refusal;       // why the words make no command ("" when they do)
};

// Compares the words exactly, case-sensitively.
CommandLine readCommandLine(int argc, char** argv);

}  // namespace WS
