#pragma once
// The command line: "-e key" exports a key to "-f file" (default "tovrin.reg"),
// "-i file" imports a registration-entries file, "-x" ends the program afterwards
// without a window, "-?" and "-h" show the usage. Letters in either case; a value
// follows its letter in the same argument or is the next argument.

#include "platform/corvane/core/IString.h"

#include <cstdint>

// Shows the usage text under its title. The caller supplies it, so that the command
// line itself needs no windows.
using UsageDisplay = void (*)(const IString& title, const IString& text);

// Reads the arguments and carries out the export and the import they ask for; the
// usage goes to display. 1 when the main window is to be built, 0 when the program
// is to end.
int processCommandLine(int argc, char** argv, UsageDisplay display);

// Takes the value of the option whose letter stands at option inside *entry: the rest
// of that argument, or else the next argument unless there is none or it begins with a
// dash. flag becomes 1 when a value was taken. Returns the entry the scan goes on
// after (the next one when it was looked at, whether or not it was taken).
char** takeOptionValue(std::uint32_t* flag, IString* value, const char* option, char** entry);
