#pragma once
// The command line: "-e key" exports a key to "-f file" (default "tovrin.reg"),
// "-i file" imports a registration-entries file, "-x" ends the program afterwards
// without a window, "-?" and "-h" show the usage. Letters in either case; a value
// follows its letter in the same argument or is the next argument.

#include "platform/corvane/core/IString.h"

#include <cstdint>

// Reads the arguments and carries out the export and the import they ask for.
// 1 when the main window is to be built, 0 when the program is to end.
int processCommandLine(int argc, char** argv);

// Takes the value of the option whose letter stands at option inside *entry: the rest
// of that argument, or else the next argument unless there is none or it begins with a
// dash. flag becomes 1 when a value was taken. Returns the entry the scan goes on
// after (the next one when it was looked at, whether or not it was taken).
char** takeOptionValue(std::uint32_t* flag, IString* value, const char* option, char** entry);
