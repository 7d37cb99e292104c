#pragma once

#include "common/value/pobject.h"

// Whether a server's answer is an error that says the server is busy: an "error" whose "code" is
// a server error of HTTP (500 to 599), or whose "reason" says "busy" (in any case). Such an answer
// means the request was not taken: it is sent again after a pause.
bool isBusyAnswer(const PObject& answer);
