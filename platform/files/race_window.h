#pragma once

#include <string>

// The moment between the step that settles which entry root is to act on in a folder others can
// write and the step that acts on it, where another user may swap an entry under the name. What
// holds across it: a folder is emptied and changed through a descriptor held from its check, and
// its name goes by the one call that names it, which fails on anything but an empty folder (so at
// worst an empty folder put there in that moment loses its name); a file of the agent's goes only
// once moved into a folder of the agent's own, where nobody else can swap an entry, and proven
// there on the descriptor held on it (held_file_removal.h: what else the move took goes back to
// a visible name, or where none is free stays whole in that folder, said), and a link to it is
// made from that descriptor (on fusefat alone, which keeps no owners, the empty file of a rename
// that failed over it goes by its name once seen the one held); a rename that gives the agent's file a name moves
// what the name holds after the check, so another's entry swapped in there takes the new name
// whole, never deleted. Tests pass one that swaps entries there.
namespace platform {

class RaceWindow {
 public:
  virtual ~RaceWindow() = default;
  // Runs once the entry `name` of the open folder `folder` is settled, before it is acted on.
  virtual void reached(int folder, const std::string& name) = 0;
};

// Runs `race` where one is given.
inline void PassRaceWindow(RaceWindow* race, int folder, const std::string& name) {
  if (race != nullptr) race->reached(folder, name);
}

}  // namespace platform
