#pragma once

// Logs a warning for each key of the machine description whose value was malformed and so
// refused (its default serves in its place), naming the file, the key and the value. Nothing
// when there is no description or nothing was refused; a description that cannot be read at
// all is the volume lookups' to report. Any thread.
void warnOfRefusedMachineKeys();
