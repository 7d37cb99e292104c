#pragma once

#include <string>
#include <vector>

// Starting a program that outlives the service and is never waited for, by argument list and
// never through a shell.

namespace platform {

// The path of `program`: a name holding a '/' is taken as it is, any other name is looked up
// in the folders of $PATH (the system's default path when $PATH is unset). Empty when no
// executable regular file of that name is found.
std::string FindExecutable(const std::string& program);

// Starts argv[0] (looked up with FindExecutable) with argv and the caller's environment and
// current folder, in a session of its own, with default signal handling and no blocked
// signals, standard input, output and error on /dev/null and no other descriptor inherited.
// The program is not a child of the caller (no zombie is left behind) and is not waited for.
// 0 once it runs, or -1 with *error set to the errno of the failed start: ENOENT when the
// program is missing, the exec failure otherwise.
int StartDetached(const std::vector<std::string>& argv, int* error);

}  // namespace platform
