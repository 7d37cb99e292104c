#pragma once

#include <string>

// The stored proxy password never travels back to the desktop program: its connection form is
// filled with a placeholder instead, and a form sent back with the placeholder untouched means
// "keep the stored password".
extern const char kProxyPasswordPlaceholder[];

// What the desktop program is shown for the stored password: the placeholder when a password
// is stored, "" when none is.
std::string proxyPasswordForDisplay(const std::string& stored);

// The password to keep after an edit of the connection: the stored one when the form sent the
// placeholder back while a password is stored, otherwise what the form sent (also the
// placeholder text itself when nothing was stored, since it was never shown).
std::string resolveEditedProxyPassword(const std::string& sent, const std::string& stored);
