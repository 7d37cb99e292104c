// The text forms of a PObject, for log lines and diagnostics.
#include "common/value/pobject.h"

#include <cstdio>

namespace {

constexpr const char* kNullText = "null";
constexpr const char* kFieldSeparator = ", ";
constexpr int kPrettyIndent = 4;
// Bytes below this are control characters that JSON does not allow raw in a string.
constexpr unsigned char kFirstPrintable = 0x20;

// Adds the quotes only; any escaping has to happen before the call.
void AppendQuoted(std::string* out, const std::string& text) {
  out->push_back('"');
  out->append(text);
  out->push_back('"');
}

// `"key": ` - the key as stored, never escaped.
void AppendKey(std::string* out, const std::string& key) {
  AppendQuoted(out, key);
  out->append(": ");
}

void AppendNumberField(std::string* out, const char* key, unsigned long long value) {
  AppendKey(out, key);
  out->append(std::to_string(value));
}

void AppendTextField(std::string* out, const char* key, const std::string& value) {
  AppendKey(out, key);
  AppendQuoted(out, value);
}

// Both file-region kinds call this, so their text starts with the same offset, length and path
// fields. The path is quoted but never escaped, even in JSON mode.
void AppendRegionFields(std::string* out, uint64_t offset, uint64_t length,
                        const std::string& path) {
  AppendNumberField(out, "offset", offset);
  out->append(kFieldSeparator);
  AppendNumberField(out, "length", length);
  out->append(kFieldSeparator);
  AppendTextField(out, "path", path);
}

void PushNewLine(std::string* out, int level) {
  out->push_back('\n');
  if (level > 0) {
    out->append(static_cast<size_t>(level) * kPrettyIndent, ' ');
  }
}

bool IsOpener(char c) { return c == '[' || c == '{'; }
bool IsCloser(char c) { return c == ']' || c == '}'; }

}  // namespace

// The json flag only changes how string values are escaped; keys, paths and hash texts are written
// as stored either way.
std::string PObject::_toString(bool json) const {
  std::string out;
  appendText(&out, json);
  return out;
}

void PObject::appendText(std::string* out, bool json) const {
  switch (type_) {
    case TYPE_INTEGER:
      // The full integer value is printed here, unlike asString, which keeps only the low 32 bits.
      out->append(std::to_string(*payloadIf<integer_type>()));
      return;
    case TYPE_STRING: {
      const string_type& s = *payloadIf<string_type>();
      AppendQuoted(out, json ? EscapeJsonString(s) : s);
      return;
    }
    case TYPE_ARRAY: {
      out->push_back('[');
      bool first = true;
      for (const PObject& element : *payloadIf<array_type>()) {
        if (!first) {
          out->append(kFieldSeparator);
        }
        first = false;
        element.appendText(out, json);
      }
      out->push_back(']');
      return;
    }
    case TYPE_MAP: {
      out->push_back('{');
      bool first = true;
      for (const auto& member : *payloadIf<map_type>()) {
        if (!first) {
          out->append(kFieldSeparator);
        }
        first = false;
        AppendKey(out, member.first);
        member.second.appendText(out, json);
      }
      out->push_back('}');
      return;
    }
    case TYPE_BINARY: {
      const binary_type& b = *payloadIf<binary_type>();
      out->push_back('{');
      AppendRegionFields(out, b.offset, b.length, b.path);
      out->push_back('}');
      return;
    }
    case TYPE_BINARY_EX: {
      const binary_ex_type& b = *payloadIf<binary_ex_type>();
      out->push_back('{');
      AppendRegionFields(out, b.offset, b.length, b.path);
      out->append(kFieldSeparator);
      AppendTextField(out, "send_hash", b.send_hash);
      out->append(kFieldSeparator);
      AppendTextField(out, "recv_hash", b.recv_hash);
      out->append(kFieldSeparator);
      AppendTextField(out, "hash_algo", b.hash_algorithm);
      out->push_back('}');
      return;
    }
    // A buffer shows only its length, never its bytes.
    case TYPE_BUFFER:
      out->push_back('{');
      AppendNumberField(out, "data_length", payloadIf<buffer_type>()->data_length);
      out->push_back('}');
      return;
    // Null, and any kind not handled above, prints as null.
    default:
      out->append(kNullText);
      return;
  }
}

std::string PObject::EscapeJsonString(const std::string& s) const {
  std::string out;
  out.reserve(s.size());
  for (const char ch : s) {
    switch (ch) {
      case '\f':
        out.append("\\f");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\t':
        out.append("\\t");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      default: {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte < kFirstPrintable) {
          char escaped[sizeof("\\u0000")];
          std::snprintf(escaped, sizeof(escaped), "\\u%04X", static_cast<unsigned>(byte));
          out.append(escaped);
        } else {
          out.push_back(ch);  // 0x7F and bytes above it go through unchanged
        }
        break;
      }
    }
  }
  return out;
}

// Re-indents the compact text instead of walking the value. Outside quotes it drops spaces, breaks
// the line after each opener and comma and before each closer, and puts back one space after a
// colon; the result starts with a newline. Example: {"a": [1, 2], "b": []} gives { at column 0,
// "a": [ at four spaces, 1, and 2 at eight, ], and "b": [] at four, then } at column 0.
std::string PObject::toPrettyString() const {
  const std::string text = toString();
  std::string out = "\n";
  int level = 0;
  bool in_quotes = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Every quote flips the state and text between quotes is copied as is, so spaces and
      // brackets inside strings keep their form.
      in_quotes = !in_quotes;
      out.push_back(c);
      continue;
    }
    if (in_quotes) {
      out.push_back(c);
      continue;
    }
    if (c == ' ') {
      continue;
    }
    if (IsCloser(c)) {
      // A closer steps back one level before its line break, so it lines up with the line that
      // opened it.
      --level;
      PushNewLine(&out, level);
    }
    out.push_back(c);
    if (IsOpener(c)) {
      if (i + 1 < text.size() && IsCloser(text[i + 1])) {
        out.push_back(text[++i]);  // an empty container stays on one line
      } else {
        ++level;
        PushNewLine(&out, level);
      }
    } else if (c == ',') {
      PushNewLine(&out, level);
    } else if (c == ':') {
      out.push_back(' ');
    }
  }
  return out;
}
