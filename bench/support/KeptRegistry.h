#pragma once
// The registry that a whole-window benchmark runs on, kept between its runs: large
// registries take far longer to make than to measure. The registry, both profiles
// and the help folder point into the registry's folder (made when missing), and Qt
// draws offscreen unless a platform is named. The first run generates the registry
// in a child process that ends normally, so that the registry service commits all
// of it; a marker beside it says it is whole, and later runs reuse it.

#include <QString>

// False, with the reason on standard error, when generating failed.
bool prepareKeptRegistry(const QString& registry, int (*generate)());
