#pragma once

#include <json/json.h>

#include <string>

// Reads JSON text that comes from outside (a file, a peer, a person) without ever throwing:
// jsoncpp's reader throws once nesting passes its stack limit, which ends whatever thread reads
// the text, so nesting is measured first and refused like any other fault. Every reader of JSON
// in the tree goes through here.
namespace json_reader {

struct Options {
  // Objects and arrays nested deeper than this are refused (the outermost is level 1).
  int max_depth = 64;
  bool reject_duplicate_keys = false;
  // Text after the value (other than blanks and comments) is refused, and so is a NUL byte
  // anywhere (JSON text never holds one, and jsoncpp takes it for the end of the text).
  bool reject_trailing_text = false;
  // On a fault other than the nesting, `out` keeps what was read before it, for readers that
  // use what they can of a damaged text.
  bool keep_partial_value = false;
};

// True with the value in `out`; false with `out` unchanged (but see keep_partial_value) and
// `error` (when given) one line that says what is wrong and where, as "line 3, column 7:
// Missing ',' or '}' in object declaration" or "line 1, column 17: nested deeper than 16
// levels". Otherwise reads as jsoncpp's CharReaderBuilder does by default (comments and
// trailing commas allowed). Any thread.
bool parse(const std::string& text, const Options& options, Json::Value* out, std::string* error = nullptr);

}  // namespace json_reader
