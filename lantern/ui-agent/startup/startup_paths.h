#pragma once

// The folders that lantern's parts look up by key (UIPathManager), all found from the folder
// of the running program as it is installed: "<prefix>/bin/lantern", "<prefix>/resource",
// "<prefix>/INFO", and the user data folder beside the prefix.
namespace startup {

constexpr const char kApplicationPath[] = "application_path";  // the program folder
constexpr const char kResourcePath[] = "resource_path";        // level file, style sheets, help
constexpr const char kUserDataPath[] = "user_data_path";       // made at start
// ui.log: the agent's data folder where this user may write there, else
// $XDG_STATE_HOME (default ~/.local/state) + "/HarbrixAgent".
constexpr const char kLogPath[] = "log_path";

constexpr const char kLogFileName[] = "/ui.log";
constexpr const char kLevelFileName[] = "/agent.debug";
constexpr const char kInfoFileName[] = "/../INFO";

// Registers the four folders (normalised: no trailing separator, ".." resolved) and makes the
// data and user data folders; a folder that cannot be made is left as it is. GUI thread,
// after the application object exists.
void initializePaths();

}  // namespace startup
