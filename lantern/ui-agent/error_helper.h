#pragma once

#include <QString>

// The sentence a protocol error code (error.code in warden's answers) stands for, in the user's
// language. The number itself is never shown.
class ErrorHelper {
 public:
  // The shown text of `code`: its own text where it has one, the connection text for the other
  // codes whose bits 8 to 15 are 0xD0, the unknown-error text for everything else.
  static QString fromProtocolError(int code);
  // The text table row of `code`, by the same rules.
  static int textIdFor(int code);
};
