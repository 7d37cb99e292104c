/*
 * Turns one decoded upload value into an UploadObject and, for data chunks, yields its image
 * bytes. parse() checks keys and limits in order and writes `out` only after every check has
 * passed, so a failed parse leaves the caller's object as it was. imageBytes() either points at
 * the parsed buffer or inflates an LZ4 block into the caller's scratch string, so `data` points
 * into the parsed value or into `scratch`, and whichever one it points into must outlive its use.
 */
#include "testserver/core/upload_object.h"

#include <lz4.h>

#include <limits>

namespace testserver {
namespace {

// A missing key or any integer above 1 fails: "unused": 2 sets the error and returns false.
bool readFlag(const PObject& value, const char* key, bool& out, std::string& error) {
  const PObject& flag = value[key];
  if (!flag.isInteger() || flag.asInteger() > 1) {
    error = std::string("\"") + key + "\" must be 0 or 1";
    return false;
  }
  out = flag.asInteger() == 1;
  return true;
}

}  // namespace

bool UploadObject::parse(const PObject& value, UploadObject& out, std::string& error) {
  if (!value.isMap()) {
    error = "an upload object must be a map";
    return false;
  }
  UploadObject object;
  if (!value["image_name"].isString() || !value["offset"].isInteger() || !value["length"].isInteger()) {
    error = "an upload object needs \"image_name\", \"offset\" and \"length\"";
    return false;
  }
  object.image_name = value["image_name"].asString();
  object.offset = value["offset"].asInteger();
  object.length = value["length"].asInteger();
  // Written as a subtraction so the check cannot wrap: offset 2^64-10 with length 20 compares
  // against max-20, which is below offset, and is refused.
  if (object.offset > std::numeric_limits<uint64_t>::max() - object.length) {
    error = "\"offset\" + \"length\" passes 64 bits";
    return false;
  }
  bool unused = false;
  bool unchanged = false;
  if (!readFlag(value, "unused", unused, error) || !readFlag(value, "unchanged", unchanged, error)) return false;
  const bool has_buffer = value.hasMember("buffer");
  // unused is tested first, so a record with both flags set becomes kUnused.
  if (unused || unchanged) {
    if (has_buffer) {
      error = "a skip record carries no \"buffer\"";
      return false;
    }
    object.kind = unused ? Kind::kUnused : Kind::kUnchanged;
    out = std::move(object);
    return true;
  }
  if (!has_buffer || !value["buffer"].isBuffer()) {
    error = "a data chunk needs a \"buffer\"";
    return false;
  }
  // The cap is on length, which for a compressed chunk is the inflated size, so imageBytes never
  // grows scratch past 16 MiB and length fits the int it is cast to.
  if (object.length > kMaxChunkBytes) {
    error = "a data chunk of " + std::to_string(object.length) + " bytes is over the cap";
    return false;
  }
  if (value.hasMember("compressed") && !readFlag(value, "compressed", object.compressed, error)) return false;
  object.buffer = &value["buffer"].asBuffer();
  // A compressed block's size says nothing about length, so only raw chunks are checked here;
  // compressed ones are checked when inflated.
  if (!object.compressed && object.buffer->data_length != object.length) {
    error = "a raw chunk of \"length\" " + std::to_string(object.length) + " holds " +
            std::to_string(object.buffer->data_length) + " bytes";
    return false;
  }
  out = std::move(object);
  return true;
}

bool UploadObject::imageBytes(std::string& scratch, const char*& data, std::string& error) const {
  if (!compressed) {
    data = buffer->data;
    return true;
  }
  scratch.resize(length);
  const int n = LZ4_decompress_safe(buffer->data, scratch.data(), static_cast<int>(buffer->data_length),
                                    static_cast<int>(length));
  // A block that inflates to fewer bytes than length is refused just like one that fails outright.
  if (n < 0 || static_cast<uint64_t>(n) != length) {
    error = "the LZ4 block of \"length\" " + std::to_string(length) + " gives " +
            (n < 0 ? std::string("an error") : std::to_string(n) + " bytes");
    return false;
  }
  data = scratch.data();
  return true;
}

}  // namespace testserver
