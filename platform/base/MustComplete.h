#pragma once
// Must-complete sections: while a thread is inside one, SIGINT, SIGTERM and SIGHUP
// are held back, and delivered when the outermost section of the process ends.
// Sections nest; each enter is paired with one exit. The count is the process's, not
// the thread's, and a signal sent to the process while it is above 0 is held back
// whichever thread it reaches. nesting may be null.

#include "platform/base/DosMemory.h"

#include <cstdint>

// Returned by DosExitMustComplete when no section is open.
inline constexpr APIRET ERROR_ALREADY_RESET = 300;

// *nesting receives the process's nesting count after entering.
APIRET DosEnterMustComplete(std::uint32_t* nesting);

// *nesting receives the count after leaving; at 0 held-back signals are delivered,
// each once, with the dispositions that were in place before the outermost enter
// (so a held-back SIGTERM with its default action then ends the process).
APIRET DosExitMustComplete(std::uint32_t* nesting);
