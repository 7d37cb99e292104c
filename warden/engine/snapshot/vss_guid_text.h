#pragma once

#include <string>

#include "platform/snapshot/vss_types.h"

// GUID text as the snapshot code writes and reads it.

// 36 lower-case characters without braces ("%.8x-%.4x-%.4x-%.2x%.2x-%.2x%.2x%.2x%.2x%.2x%.2x").
std::wstring guidToWstring(const platform::vss::Guid& guid);

// The text enclosed in braces, parsed as a class identifier is: 8-4-4-4-12 hexadecimal digits
// in either case. False (and *out untouched) for anything else, braces of its own included.
bool wstringToGuid(const std::wstring& text, platform::vss::Guid* out);
