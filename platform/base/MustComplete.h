#pragma once
// Must-complete sections: while a thread is inside one, SIGINT, SIGTERM and SIGHUP
// are held back, and delivered when the outermost section of the process ends.
// Sections nest; each enter is paired with one exit.

#include "platform/base/DosMemory.h"

#include <cstdint>

// *nesting receives the process's nesting count after entering.
APIRET DosEnterMustComplete(std::uint32_t* nesting);

// *nesting receives the count after leaving; at 0 held-back signals are delivered.
APIRET DosExitMustComplete(std::uint32_t* nesting);
