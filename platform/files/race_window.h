#pragma once

#include <string>

// The moment between the step that settles which entry root is to act on in a folder others can
// write and the step that acts on it. Nothing done after it looks the name up again to decide
// anything: the act goes through a descriptor held from the check, and the one call that names
// the entry fails on anything but what was proven. Tests pass one that swaps entries there.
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
