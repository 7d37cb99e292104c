#pragma once

#include <cstdint>
#include <string>

// Small conversions the snapshot code shares. Texts are wide (UTF-16 on Windows).

// "" gives "\"; a text ending in a backslash is unchanged; any other gets one appended.
std::wstring addTrailingBackslash(const std::wstring& text);

// "%d/%02d/%02d %02d:%02d:%02d" (year, month, day, hour, minute, second) of a snapshot time
// stamp (100-nanosecond units since 1601-01-01 UTC) in the local time zone.
std::wstring localTimeText(int64_t time_stamp);

// The names of snapshot attribute flags, each after a blank, in a fixed order
// (" No_Auto_Release Persistent" for 0x9, " Auto_Release" for 0).
std::wstring attributeNames(int32_t attributes);

// `path` with every %NAME% of a set environment variable replaced by its value (names of unset
// variables stay as they are), when the result fits in `capacity` units with its terminator.
// False (and *out untouched) when it does not fit.
bool expandEnvironmentStrings(const std::wstring& path, size_t capacity, std::wstring* out);
