#pragma once

#include <string>

#include "common/value/pobject.h"

// The one-line text of a message for a log line (PObject::toString) with its secrets masked:
// the value of every member named "password", "proxy_password" or "token" reads "********"
// and of every member named "otp" "******", in maps at any depth, arrays included. Works on
// a copy; a message without such members gives its plain text. Every logged request, answer
// and event parameter set goes through this function.
std::string hidePasswordAndOtp(const PObject& object);
