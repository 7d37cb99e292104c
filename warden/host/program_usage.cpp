/*
 * Prints the warden commands from one table. The full list walks every row, while a single
 * command's usage picks its row and falls back to the full list when no row names it, as for the
 * service's own run. Both end with the same closing lines about --help, the default name and the
 * manager setting.
 */
#include "warden/host/program_usage.h"

#include "platform/service/service_manager.h"
#include "warden/host/host_print.h"
#include "warden/host/service_context.h"

namespace WS {
namespace {

struct Usage {
  Command command;
  const char* synopsis;
  const char* summary;
};

// Synopses are padded with spaces to one width so that the summaries line up in a column.
constexpr Usage kUsages[] = {
    {Command::kInstall, "warden install [NAME]   ", "registers this program as the service NAME"},
    {Command::kStart, "warden start [NAME]     ", "starts the service and waits until it runs, or says why it did not"},
    {Command::kStop, "warden stop [NAME]      ", "stops the service and waits until its process has ended"},
    {Command::kUninstall, "warden uninstall [NAME]", "removes the registration; a running service keeps running"},
    {Command::kForgetServer, "warden forget-server    ",
     "drops the stored server connection and its certificate pin, so that the agent is enrolled again"},
};

// Two spaces indent each row under the heading line printed before it.
void printUsageLine(const Usage& usage) { hostPrint("  %s  %s", usage.synopsis, usage.summary); }

void printClosingLines() {
  hostPrint("  warden [COMMAND] --help  prints this, or the usage of COMMAND; nothing else is done");
  hostPrint("NAME is \"%s\" when not given.", kDefaultServiceName);
  hostPrint("The service manager is the one %s names (\"systemd\" or \"dir:FOLDER\"); without it, systemd where it "
            "runs the machine.", platform::kServiceManagerVariable);
}

}  // namespace

void printProgramUsage() {
  hostPrint("warden: the service itself runs only when a service manager starts it; an administrator runs one "
            "of these commands:");
  for (const Usage& usage : kUsages) printUsageLine(usage);
  printClosingLines();
}

void printCommandUsage(Command command) {
  for (const Usage& usage : kUsages) {
    if (usage.command != command) continue;
    hostPrint("warden: usage:");
    printUsageLine(usage);
    printClosingLines();
    return;
  }
  // Reached only when no row names the command.
  printProgramUsage();
}

}  // namespace WS
