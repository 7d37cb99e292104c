#include "common/json/json_reader.h"

#include <cctype>
#include <memory>
#include <sstream>
#include <utility>

namespace json_reader {
namespace {

// jsoncpp's stack limit counts every value on the way down, the scalars inside the deepest
// containers too; the margin keeps it above what depthFault() lets through.
constexpr int kStackLimitMargin = 2;
constexpr char kJsoncppPlace[] = "* Line ";

// Walks JSON text a character at a time, knowing the line and column it is at.
class TextCursor {
 public:
  explicit TextCursor(const std::string& text) : text_(text) {}

  bool done() const { return at_ >= text_.size(); }
  char current() const { return text_[at_]; }
  std::string place() const { return "line " + std::to_string(line_) + ", column " + std::to_string(column_); }

  void step() {
    if (text_[at_] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    ++at_;
  }

  // Steps over a string or a comment that begins here; false when none does.
  bool skipStringOrComment() {
    size_t end = 0;
    if (current() == '"') {
      end = at_ + 1;
      while (end < text_.size() && text_[end] != '"') end += text_[end] == '\\' ? 2 : 1;
      ++end;
    } else if (text_.compare(at_, 2, "//") == 0) {
      end = text_.find('\n', at_);
    } else if (text_.compare(at_, 2, "/*") == 0) {
      end = text_.find("*/", at_ + 2);
      if (end != std::string::npos) end += 2;
    } else {
      return false;
    }
    while (at_ < end && !done()) step();
    return true;
  }

 private:
  const std::string& text_;
  size_t at_ = 0;
  int line_ = 1;
  int column_ = 1;
};

// Where containers first nest deeper than `max_depth`, as an error line; "" when they never do.
// Brackets that do not match are the parser's to report.
std::string depthFault(const std::string& text, int max_depth) {
  TextCursor cursor(text);
  int depth = 0;
  while (!cursor.done()) {
    if (cursor.skipStringOrComment()) continue;
    const char c = cursor.current();
    if ((c == '[' || c == '{') && ++depth > max_depth) {
      return cursor.place() + ": nested deeper than " + std::to_string(max_depth) + " levels";
    }
    if ((c == ']' || c == '}') && depth > 0) --depth;
    cursor.step();
  }
  return std::string();
}

// Where the first NUL byte stands, as an error line; "" when there is none.
std::string nulFault(const std::string& text) {
  const size_t nul = text.find('\0');
  if (nul == std::string::npos) return std::string();
  TextCursor cursor(text);
  for (size_t i = 0; i < nul; ++i) cursor.step();
  return cursor.place() + ": a NUL byte, which JSON text never holds";
}

// jsoncpp's first error ("* Line 3, Column 7\n  Missing ...\n") as one line.
std::string oneLine(const std::string& errors) {
  const size_t at = errors.find(kJsoncppPlace);
  if (at == std::string::npos) return errors.empty() ? "not valid JSON" : errors;
  std::istringstream lines(errors.substr(at + 2));
  std::string place;
  std::string message;
  std::getline(lines, place);
  std::getline(lines, message);
  for (char& c : place) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t first = message.find_first_not_of(' ');
  return first == std::string::npos ? place : place + ": " + message.substr(first);
}

}  // namespace

bool parse(const std::string& text, const Options& options, Json::Value* out, std::string* error) {
  std::string fault = options.reject_trailing_text ? nulFault(text) : std::string();
  if (fault.empty()) fault = depthFault(text, options.max_depth);
  if (fault.empty()) {
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = options.max_depth + kStackLimitMargin;
    builder["rejectDupKeys"] = options.reject_duplicate_keys;
    builder["failIfExtra"] = options.reject_trailing_text;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    Json::Value* into = options.keep_partial_value ? out : &value;
    std::string errors;
    try {
      if (reader->parse(text.data(), text.data() + text.size(), into, &errors)) {
        if (into != out) *out = std::move(value);
        return true;
      }
      fault = oneLine(errors);
    } catch (const Json::Exception& e) {  // the depth measured above keeps this from happening
      fault = e.what();
    }
  }
  if (error != nullptr) *error = fault;
  return false;
}

}  // namespace json_reader
