#pragma once

// Says in the log what the machine description does not give as it stands, naming the file:
// an ERROR line when it is refused whole (why: the JSON error with its line and column, or the
// key and value refused), a WARNING for each key whose malformed value was refused alone (its
// default serves in its place), and a WARNING for each disk or mount path it names a second
// time (the repeat is left out). Nothing when there is no description or all of it serves.
// Called at start and by each run, so every run's log says why its volumes are what they are.
// Any thread.
void reportMachineDescription();
