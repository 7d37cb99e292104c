#pragma once

namespace kov {

// Reads an abort flag that another thread may set at any time: a plain int owned by the
// caller, only ever read here. Null means "never abort". The load is atomic so that a flag
// raised by another thread is seen on the next look without a data race.
inline bool abortRequested(const int* flag) { return flag != nullptr && __atomic_load_n(flag, __ATOMIC_ACQUIRE) != 0; }

// Raises or lowers a flag that abortRequested() readers watch.
inline void setAbortFlag(int* flag, int value) { __atomic_store_n(flag, value, __ATOMIC_RELEASE); }

}  // namespace kov
