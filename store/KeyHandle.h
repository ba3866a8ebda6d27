#pragma once
// A key in either store: as a parsed key path (a root plus the path below it) and as
// an open key that a store returned. A KeyHandle owns no native handle; closing is
// the store's closeKey.
//
// Key paths: a root name ("HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
// "HKEY_LOCAL_MACHINE", "HKEY_USERS", "HINI_SYSTEM_PROFILE", "HINI_USER_PROFILE",
// matched exactly) or a profile file path in double quotes, optionally followed by a
// backslash and the path below the root (for a profile: the application name).

#include "platform/corvane/core/IString.h"

#include <cstdint>

enum KeyKind : std::uint8_t {
    KeyKindNone = 0, // an unsupported root
    KeyKindRegistry = 1,
    KeyKindProfile = 2,
};

enum RootCode : std::uint8_t {
    RootClassesRoot = 1,
    RootCurrentUser = 2,
    RootLocalMachine = 3,
    RootUsers = 4,
    RootCurrentConfig = 5,
    RootDynData = 6,
    RootSystemProfile = 8,
    RootUserProfile = 9,
};

// The string id of a root's name.
unsigned long rootNameId(RootCode code);

class KeyHandle {
public:
    // Handle of the registry service or of the profile service.
    std::uint32_t nativeHandle = 0;
    // Path form: the path below the root. Open profile key: the application name.
    IString subKey;
    std::uint8_t kind = KeyKindNone;
    // Path form: 1 when subKey is to be used. Profile key: 1 for an application,
    // 0 for the profile itself.
    std::uint32_t hasSubKey = 0;
    // The profile file the handle belongs to when it was opened by path.
    IString profileFile;

    KeyHandle() = default;
    KeyHandle(std::uint8_t kind, std::uint32_t nativeHandle) : nativeHandle(nativeHandle), kind(kind) {}

    // A copy leaves profileFile empty: the file belongs to the handle that opened it.
    KeyHandle(const KeyHandle& other)
        : nativeHandle(other.nativeHandle), subKey(other.subKey), kind(other.kind), hasSubKey(other.hasSubKey)
    {
    }
    KeyHandle& operator=(const KeyHandle& other)
    {
        nativeHandle = other.nativeHandle;
        subKey = other.subKey;
        kind = other.kind;
        hasSubKey = other.hasSubKey;
        profileFile = IString();
        return *this;
    }
};

// The root's handle: registry roots give their predefined handles, the system and
// user profiles their profile handles; every other code gives kind 0.
KeyHandle keyHandleForRoot(std::uint8_t code);

// Parses a key path. A root that is not a root name names a profile file, which is
// opened on the way (handle 0 when it cannot be; the first operation on it fails).
KeyHandle parseKeyPath(const char* text);

// Opens directory/name (or name alone) as a profile; 0 on failure.
std::uint32_t openProfileFile(const char* directory, const char* name);

std::uint32_t userProfileHandle();
std::uint32_t systemProfileHandle();
