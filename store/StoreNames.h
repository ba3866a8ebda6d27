#pragma once
// How the stores compare names: the registry folds ASCII letters, so "Run" and
// "RUN" are one name; a profile compares its names exactly.

#include "store/KeyHandle.h"

#include <string_view>

bool isProfileKey(const KeyHandle& key);
// True when a and b name the same key or value below key.
bool sameStoreName(const KeyHandle& key, std::string_view a, std::string_view b);
