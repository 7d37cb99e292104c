#pragma once

#include <string>

#include "common/value/pobject.h"

// The forms of request that the desktop program sends for an action. A "redirect" turns its
// content into an event that the event workers run, so only the authentication steps that the
// desktop program asks for may pass: content {"type": "auth", "subaction": one of "auth",
// "confirm_auth", "cancel_auth", "edit_connection"}. Every other registered action is accepted
// as it is.
bool isAcceptedLoopbackRequest(const std::string& action, const PObject& request);
