/*
 * Parses the warden command line into a CommandLine without acting on it. The first word picks a
 * command from a fixed table or asks for help. readArguments then checks the remaining words: any
 * help word wins outright, and otherwise words are accepted one at a time until the first refusal.
 * Running with no words leaves the service command.
 */
#include "warden/host/command_line.h"

namespace WS {
namespace {

struct CommandWords {
  Command command;
  const char* word;
  bool takes_name;
};

// takes_name marks the commands that accept one optional NAME; "forget-server" accepts no further
// word.
constexpr CommandWords kCommands[] = {
    {Command::kInstall, "install", true},   {Command::kStart, "start", true},
    {Command::kStop, "stop", true},         {Command::kUninstall, "uninstall", true},
    {Command::kForgetServer, "forget-server", false},
};

bool isHelp(const std::string& word) { return word == "--help" || word == "-h" || word == "help"; }

const CommandWords* commandOf(const std::string& word) {
  for (const CommandWords& one : kCommands) {
    if (word == one.word) return &one;
  }
  return nullptr;
}

// The words after the command: a help word anywhere asks for the usage and nothing else.
void readArguments(const CommandWords& command, int argc, char** argv, CommandLine* line) {
  // Scanned before validation, so "warden install x --help" prints the usage instead of refusing
  // "x".
  for (int i = 2; i < argc; ++i) {
    if (isHelp(argv[i])) {
      line->help = true;
      line->refusal.clear();
      return;
    }
  }
  // Stops at the first refusal, so only the first bad word is reported.
  for (int i = 2; i < argc && line->refusal.empty(); ++i) {
    const std::string word = argv[i];
    if (!word.empty() && word[0] == '-') {
      line->refusal = "unknown option '" + word + "'";
    } else if (!command.takes_name || !line->service_name.empty()) {
      line->refusal = "unexpected word '" + word + "'";
    } else if (word.empty()) {
      line->refusal = "an empty service name";
    } else {
      line->service_name = word;
    }
  }
}

}  // namespace

CommandLine readCommandLine(int argc, char** argv) {
  CommandLine line;
  if (argc < 2 || argv[1] == nullptr) return line;
  const std::string first = argv[1];
  if (isHelp(first)) {
    // "warden help COMMAND" asks for that command's usage.
    line.help = true;
    // Only exactly one word after help names a command. Example: "warden help install x" is
    // refused with "unexpected word 'install'".
    const CommandWords* command = argc == 3 ? commandOf(argv[2]) : nullptr;
    if (command != nullptr) line.command = command->command;
    if (argc > 2 && command == nullptr) line.refusal = "unexpected word '" + std::string(argv[2]) + "'";
    return line;
  }
  const CommandWords* command = commandOf(first);
  if (command == nullptr) {
    line.refusal = "unknown command '" + first + "'";
    return line;
  }
  line.command = command->command;
  readArguments(*command, argc, argv, &line);
  return line;
}

}  // namespace WS
