/*
 * Translates between root codes, root names and handles through one table, and parses key paths
 * with it. parseKeyPath splits the text into a root and the path below it, then compares the root
 * with the loaded names. A match takes its kind and handle from the table; any other root is
 * unquoted and opened as a profile file.
 */
#include "store/KeyHandle.h"

#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/keldra/Keldra.h"
#include "platform/profile/Profile.h"
#include "resources/ResourceIds.h"

#include <string>
#include <vector>

namespace {

struct RootEntry {
    std::uint8_t code;
    unsigned long nameId;
    std::uint8_t kind;
    std::uint32_t handle;
};

// Looked up by code, not by position, so the gap in the codes at 7 does no harm. The two rows of
// kind KeyKindNone have a name to show but no handle.
constexpr RootEntry roots[] = {
    {RootClassesRoot, StringId::classesRootName, KeyKindRegistry, KeldraClassesRoot},
    {RootCurrentUser, StringId::currentUserName, KeyKindRegistry, KeldraCurrentUser},
    {RootLocalMachine, StringId::localMachineName, KeyKindRegistry, KeldraLocalMachine},
    {RootUsers, StringId::usersName, KeyKindRegistry, KeldraUsers},
    {RootCurrentConfig, StringId::currentConfigName, KeyKindNone, 0},
    {RootDynData, StringId::dynDataName, KeyKindNone, 0},
    {RootSystemProfile, StringId::systemProfileName, KeyKindProfile, ProfileSystem},
    {RootUserProfile, StringId::userProfileName, KeyKindProfile, ProfileUser},
};

// The roots a key path may name, in the order they are compared.
constexpr std::uint8_t parsedRoots[] = {RootClassesRoot, RootCurrentUser,   RootLocalMachine,
                                        RootUsers,       RootSystemProfile, RootUserProfile};

const RootEntry* rootEntry(std::uint8_t code)
{
    for (const RootEntry& entry : roots)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

// The profile path inside a root: the text between its first and last double quote;
// a single quote keeps the text before it.
std::string unquotedProfilePath(std::string root)
{
    std::size_t last = root.rfind('"');
    if (last == std::string::npos)
        return root;
    // Cutting at the last quote first leaves the opening quote as the only one that matters:
    // "C:\a.ini" in quotes loses its end quote, then everything up to its first.
    root.erase(last);
    std::size_t first = root.find('"');
    if (first != std::string::npos)
        root.erase(0, first + 1);
    return root;
}

} // namespace

unsigned long rootNameId(RootCode code)
{
    const RootEntry* entry = rootEntry(code);
    return entry ? entry->nameId : 0;
}

KeyHandle keyHandleForRoot(std::uint8_t code)
{
    const RootEntry* entry = rootEntry(code);
    if (!entry)
        return KeyHandle();
    // This constructor leaves subKey empty and hasSubKey 0, so the handle stands for the root
    // itself.
    return KeyHandle(entry->kind, entry->handle);
}

KeyHandle parseKeyPath(const char* text)
{
    const std::string path = text ? text : "";
    KeyHandle key;
    key.subKey = IString(path);
    key.hasSubKey = 1;

    // A quoted profile path may hold backslashes: look for the separator after its quotes.
    std::size_t searchFrom = 0;
    std::size_t firstQuote = path.find('"');
    if (firstQuote != std::string::npos) {
        // For "C:\a.ini"\App the quotes are at 0 and 9, so the search starts at 9 and finds the
        // backslash at 10, not the one at 3. With a lone quote it starts at 0.
        std::size_t secondQuote = path.find('"', firstQuote + 1);
        if (secondQuote != std::string::npos)
            searchFrom = secondQuote;
    }
    std::size_t separator = path.find('\\', searchFrom);
    // Without a separator this takes the whole text as the root.
    std::string root = path.substr(0, separator);
    if (separator != std::string::npos) {
        // A path that ends in the separator, such as HKEY_USERS\, gives an empty subKey with
        // hasSubKey still 1, unlike HKEY_USERS alone.
        key.subKey = IString(path.substr(separator + 1));
    } else {
        key.subKey = IString();
        key.hasSubKey = 0;
    }

    // The names come from the string table, read once: an import parses a path per key.
    static const std::vector<std::string> rootNames = [] {
        IResourceLibrary resources;
        std::vector<std::string> names;
        // The lookup result is used unchecked, so every code in parsedRoots needs a row in roots.
        // The names keep the order of parsedRoots, which the loop below relies on to get from a
        // name back to its code.
        for (std::uint8_t code : parsedRoots)
            names.push_back(resources.loadString(rootEntry(code)->nameId).text());
        return names;
    }();
    for (std::size_t i = 0; i < rootNames.size(); ++i) {
        if (rootNames[i] == root) {
            const RootEntry* entry = rootEntry(parsedRoots[i]);
            key.kind = entry->kind;
            key.nativeHandle = entry->handle;
            return key;
        }
    }

    std::string file = unquotedProfilePath(root);
    key.kind = KeyKindProfile;
    key.nativeHandle = openProfileFile(nullptr, file.c_str());
    key.profileFile = IString(file);
    return key;
}

std::uint32_t openProfileFile(const char* directory, const char* name)
{
    std::string path = name ? name : "";
    // The test for an empty directory also keeps back() below from being called on an empty
    // string.
    if (directory && *directory) {
        std::string folder = directory;
        // Adds a slash only where the folder lacks one: "/a" and "/a/" both give "/a/b" for the
        // name "b".
        path = folder.back() == '/' ? folder + path : folder + "/" + path;
    }
    return PrfOpenProfile(WinQueryAnchorBlock(HwndDesktop), path.c_str());
}

std::uint32_t userProfileHandle()
{
    return ProfileUser;
}

std::uint32_t systemProfileHandle()
{
    return ProfileSystem;
}
