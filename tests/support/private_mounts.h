#pragma once

#include <string>

namespace testsupport {

// Gives this process a mount namespace of its own, once, where it may (root): what it and its
// children mount from then on is seen by them only, and mounts of the machine still come in.
// A program that walks every mount of the machine (stress-ng's io stressor keeps a descriptor on
// each) then cannot hold a test's drive busy, nor keep a FUSE one it took off alive. Called
// before main, by the static initialisers of the helpers that mount, while the program has one
// thread: another thread would stay in the old namespace. True when the namespace is the
// process's own.
bool keepMountsPrivate();

// Empty when a child run through `unshare -m` can have a mount namespace of its own whose root
// it may make private; otherwise why not, for a test's skip. It takes root, the unshare program
// and a root that is a mount point: in a chroot `unshare -m` fails ("cannot change root
// filesystem propagation") and so does the probe, which tries the same in a child of its own.
std::string whyNoPrivateMountNamespace();

}  // namespace testsupport
