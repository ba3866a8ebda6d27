/*
 * Turns the program's arguments into an export, an import or the usage text, and tells the caller
 * whether a window is still wanted. processCommandLine first scans all arguments through
 * takeOptionValue and only then acts, so a faulty argument anywhere stops the export and the
 * import before either begins. The export runs before the import when both are asked for. Failures
 * of either go to standard error through report and leave the returned number as it is.
 */
#include "app/CommandLine.h"

#include "resources/ResourceIds.h"
#include "store/ImportStore.h"
#include "store/RegistryServiceStore.h"
#include "store/RegistryStore.h"

#include "platform/base/DosMemory.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/keldra/Keldra.h"
#include "platform/runtime/TextFile.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>

namespace {

// Both the allocation and the length given to the stream use this constant, so the two cannot
// drift apart.
constexpr std::uint32_t exportBufferSize = 4096;

void report(const std::string& line)
{
    std::cerr << "tovrin2: " << line << '\n';
}

std::string quoted(const IString& text)
{
    return "\"" + text.text() + "\"";
}

// Why a file could not be opened, in the words of this program's messages.
std::string openFailure(int error)
{
    // A folder gets this program's own wording; other codes, such as ENOENT, get the system's text
    // from strerror.
    if (error == EISDIR)
        return "it is a folder";
    return std::strerror(error);
}

void showUsage(UsageDisplay display, int argc, char** argv, bool afterError)
{
    IResourceLibrary resources;
    std::ostringstream text;
    if (afterError) {
        text << resources.loadString(StringId::usageErrorText).text();
        // Repeats the arguments as given, without the program name in argv[0], so the user can see
        // what was refused.
        for (int i = 1; i < argc; ++i)
            text << ' ' << argv[i];
        text << "\n\n";
    }
    // The ids from first to last must be consecutive, since each number between them is loaded as
    // one line.
    for (unsigned long id = StringId::firstUsageLine; id <= StringId::lastUsageLine; ++id)
        text << resources.loadString(id).text() << '\n';
    display(resources.loadString(StringId::usageTitle), IString(text.str()));
}

void exportKey(const IString& keyPath, const IString& fileName)
{
    void* buffer = nullptr;
    {
        TextOutputFile out(fileName);
        // errno is saved at once because the calls below may overwrite it before the message is
        // made.
        const int openError = errno;
        // The buffer is optional: if the allocation fails, the export goes on with the stream's
        // own buffering, and the null pointer makes the release at the end skip it.
        if (DosAllocMem(&buffer, exportBufferSize, PAG_COMMIT | PAG_READ | PAG_WRITE) == NO_ERROR)
            out.rdbuf()->pubsetbuf(static_cast<char*>(buffer), exportBufferSize);
        else
            buffer = nullptr;

        if (out.isOpen()) {
            KeyHandle root = parseKeyPath(keyPath);
            IString path = keyPath;
            RegistryServiceOnlyStore store;
            if (!store.exportFile(out, path, &root, root.subKey, 0, 0))
                report("cannot export " + quoted(keyPath) + ": the key cannot be opened");
            // Buffered text may reach the disk only at the close, so a failed write can first show
            // here.
            if (!out.close())
                report("cannot write file " + quoted(fileName));
        } else {
            report("cannot open file " + quoted(fileName) + " for writing: " + openFailure(openError));
        }
    }
    // The stream is gone before the buffer it wrote through.
    if (buffer)
        DosFreeMem(buffer);
}

void importKeys(const IString& fileName)
{
    ImportStore store;
    TextInputFile in(fileName);
    if (!in.isOpen()) {
        report("cannot open file " + quoted(fileName) + " for reading: " + openFailure(errno));
        return;
    }
    std::uint8_t flag = 0;
    IString lastLine = fileName;
    if (store.importFile(nullptr, in, &flag, lastLine))
        return;
    char reason[256];
    // A write failure is asked for first, because its reason is more exact than the two guesses
    // below, which are drawn from how far the import got.
    if (KeldraWriteFailure(reason, sizeof reason) > 0)
        report(std::string("could not be written: ") + reason);
    else if (store.lastKey.isEmpty() && !lastLine.indexOf("REGEDIT4") && !lastLine.indexOf("regedit4"))
        report("cannot import " + quoted(fileName) + ": it has no REGEDIT4 header");
    else
        report("import of " + quoted(fileName) + " stopped: key " + quoted(store.lastKey) +
               " could be neither opened nor created");
}

} // namespace

char** takeOptionValue(std::uint32_t* flag, IString* value, const char* option, char** entry)
{
    // For "-fout.reg" option points at the "f", so the value is "out.reg". A value attached in
    // this way may itself begin with a dash.
    if (option[1] != '\0') {
        *value = IString(option + 1);
        *flag = 1;
        return entry;
    }
    // argv ends with a null pointer, so looking one entry ahead is valid even from the last
    // argument.
    char** next = entry + 1;
    if (*next == nullptr)
        return entry;
    if ((*next)[0] != '-') {
        *value = IString(*next);
        *flag = 1;
    }
    return next;
}

int processCommandLine(int argc, char** argv, UsageDisplay display)
{
    // Without arguments there is nothing to carry out, and the window is to open.
    if (argc < 2)
        return 1;

    IString keyPath;
    IString importFile;
    IString exportFile("tovrin.reg");
    std::uint32_t importRequested = 0, exportFileGiven = 0, keyGiven = 0;
    std::uint32_t openWindow = 1, usageWanted = 0, argumentError = 0;

    for (char** entry = argv + 1; entry < argv + argc && *entry; ++entry) {
        const char* argument = *entry;
        // Arguments without a dash that no option took as its value are passed over without an
        // error.
        if (argument[0] != '-')
            continue;
        const char* option = argument + 1;
        switch (*option) {
        case 'i':
        case 'I':
            entry = takeOptionValue(&importRequested, &importFile, option, entry);
            if (!importRequested)
                argumentError = 1;
            break;
        case 'f':
        case 'F':
            entry = takeOptionValue(&exportFileGiven, &exportFile, option, entry);
            if (!exportFileGiven)
                argumentError = 1;
            break;
        case 'e':
        case 'E':
            // Cleared first, so that each -e needs a value of its own; with several, the last key
            // is the one exported.
            keyGiven = 0;
            entry = takeOptionValue(&keyGiven, &keyPath, option, entry);
            if (!keyGiven)
                argumentError = 1;
            break;
        case 'x':
        case 'X': openWindow = 0; break;
        case '?':
        case 'h':
        case 'H': usageWanted = 1; break;
        default: argumentError = 1; break;
        }
    }

    if (argumentError)
        usageWanted = 1;
    // Usage excludes all other work: "-i a.reg -h" shows the text and imports nothing.
    if (usageWanted) {
        showUsage(display, argc, argv, argumentError != 0);
        return 0;
    }
    if (keyGiven)
        exportKey(keyPath, exportFile);
    if (importRequested)
        importKeys(importFile);
    // Still 1 unless -x was given, so "-e key" alone exports and then lets the window open.
    return static_cast<int>(openWindow);
}
