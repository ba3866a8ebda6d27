#pragma once
// The Keldra registry service: a Win32-style registry of keys and typed values,
// kept in one SQLite database shared by every thread and process of the user.
//
// Every call returns a KeldraResult; 0 is success. Handles are 32-bit values,
// valid in the process that received them. A closed or unknown handle gives
// KeldraBadKey, never a crash. Nothing here throws.
//
// Where the database lives: $KELDRA_REGISTRY, else $XDG_DATA_HOME/keldra/registry.db,
// else ~/.local/share/keldra/registry.db. It is created, with its folders, on first use.
// A file there that is not a registry (not SQLite, a folder, unreadable, or another
// program's database) is never written: every call then fails with KeldraAccessDenied
// and one line on standard error names the file and the reason, once per process.
//
// Every thread and process of the user shares the database, and every call is atomic.
// The data live in the database alone. Writes are grouped into transactions, and a
// write is in the database, seen by every thread and process, at most 20 ms after its
// call returned, at once when the handle it was made through is closed, and when the
// process ends normally. A process killed at any moment loses at most its own writes
// of its last 20 ms through handles still open. A power cut or a crash of the system
// may also take back what was committed since the database was last flushed to the
// disk (each 16 MiB of writes, and when the last connection closes), never more and
// never leaving the file inconsistent. Two paths to one file (a symbolic link) are
// one registry.
//
// A call that cannot get the write lock within the busy limit (10 s) fails with
// KeldraAccessDenied. A write that does not reach the database (full disk, I/O error,
// a file made read-only) is reported: when a commit fails, the next call through each
// handle that made its writes (on the thread that made them), and that handle's close,
// fail with KeldraAccessDenied; so does the close of a handle whose write call failed.

#include <cstddef>
#include <cstdint>

using KeldraKey = std::uint32_t;

enum KeldraResult : std::uint32_t {
    KeldraSuccess = 0,
    KeldraNotFound = 2,
    KeldraAccessDenied = 5,
    KeldraBadParameter = 87,
    KeldraMoreData = 234,
    KeldraNoMoreItems = 259,
    KeldraBadKey = 1010,
};

// Predefined root handles. HKEY_CLASSES_ROOT is a view of
// HKEY_LOCAL_MACHINE\SOFTWARE\Classes, HKEY_CURRENT_USER a view of
// HKEY_USERS\<login name>; the root of a view always opens.
inline constexpr KeldraKey KeldraClassesRoot = 0xFFFFFFECu;  // -20
inline constexpr KeldraKey KeldraCurrentUser = 0xFFFFFFEEu;  // -18
inline constexpr KeldraKey KeldraLocalMachine = 0xFFFFFFEFu; // -17
inline constexpr KeldraKey KeldraUsers = 0xFFFFFFEDu;        // -19

// Value type codes.
enum : std::uint32_t {
    KeldraTypeNone = 0,
    KeldraTypeString = 1,
    KeldraTypeExpandString = 2,
    KeldraTypeBinary = 3,
    KeldraTypeDword = 4,
    KeldraTypeDwordBigEndian = 5,
    KeldraTypeLink = 6,
    KeldraTypeMultiString = 7,
    KeldraTypeResourceList = 8,
};

// Limits; a longer name, larger data or deeper path is refused with KeldraBadParameter.
// Levels count below HKEY_LOCAL_MACHINE or HKEY_USERS, also through a view.
inline constexpr std::uint32_t KeldraMaxKeyName = 255;
inline constexpr std::uint32_t KeldraMaxValueName = 16383;
inline constexpr std::uint32_t KeldraMaxValueData = 16u * 1024u * 1024u;
inline constexpr std::uint32_t KeldraMaxDepth = 512;

// Names are byte strings, compared with ASCII letters folded; a key keeps the
// spelling it was created with, a value the spelling it was first set with.
// A sub-key text may name several levels ("A\B\C"); an empty component is refused
// with KeldraBadParameter, and a null or empty text names the key itself.

// Commits what was written through key and not committed yet. Closing a predefined
// root leaves it usable, and succeeds unless writes through it were lost.
KeldraResult KeldraCloseKey(KeldraKey key);

// Opens or creates every missing level of subKey below key.
KeldraResult KeldraCreateKey(KeldraKey key, const char* subKey, KeldraKey* result);

// Deletes subKey with its whole subtree, in one transaction; a null or empty subKey
// deletes the key itself. A root, or a view root through its view, is refused with
// KeldraBadParameter. Handles to deleted keys then give KeldraBadKey.
KeldraResult KeldraDeleteKey(KeldraKey key, const char* subKey);

KeldraResult KeldraDeleteValue(KeldraKey key, const char* valueName);

// Sub-keys enumerate in the byte order of their names with ASCII letters folded.
// nameLength: in, the buffer's size; out, the name's length without its NUL.
// A buffer too small for name and NUL gives KeldraMoreData with nothing copied and
// nameLength the name's length. Past the last: KeldraNoMoreItems.
// className/classLength/lastWriteTime may be null; a class is always empty, a time 0.
KeldraResult KeldraEnumKey(KeldraKey key, std::uint32_t index, char* name, std::uint32_t* nameLength,
                           std::uint32_t* reserved, char* className, std::uint32_t* classLength,
                           std::uint64_t* lastWriteTime);

// Values enumerate in the order they were first set. nameLength as for KeldraEnumKey;
// dataLength: in, the buffer's size; out, the bytes stored. A data buffer too small
// gives KeldraMoreData with the name and type filled, the data cut to the buffer and
// dataLength the bytes copied. type, data and dataLength may be null; without data,
// dataLength gets the data's size. Enumerating index 0..n-1 costs O(n) in all.
KeldraResult KeldraEnumValue(KeldraKey key, std::uint32_t index, char* name, std::uint32_t* nameLength,
                             std::uint32_t* reserved, std::uint32_t* type, std::uint8_t* data,
                             std::uint32_t* dataLength);

// A null or empty subKey opens a new handle to key itself. access is accepted and not enforced.
KeldraResult KeldraOpenKey(KeldraKey key, const char* subKey, std::uint32_t options, std::uint32_t access,
                           KeldraKey* result);

// Lengths are without the terminating NUL; maxValueLength is in bytes. Every output
// may be null. The class is empty; security-descriptor length and time are 0.
KeldraResult KeldraQueryInfoKey(KeldraKey key, char* className, std::uint32_t* classLength, std::uint32_t* reserved,
                                std::uint32_t* subKeys, std::uint32_t* maxSubKeyLength, std::uint32_t* maxClassLength,
                                std::uint32_t* values, std::uint32_t* maxValueNameLength, std::uint32_t* maxValueLength,
                                std::uint32_t* securityDescriptorLength, std::uint64_t* lastWriteTime);

// A null data buffer asks only for the size. A buffer too small gives KeldraMoreData
// with dataLength set to the size needed and the buffer untouched.
KeldraResult KeldraQueryValue(KeldraKey key, const char* valueName, std::uint32_t* reserved, std::uint32_t* type,
                              std::uint8_t* data, std::uint32_t* dataLength);

// Why the latest write of this process that did not reach the database failed (as the
// database engine words it): copied into text with a NUL, cut to size bytes. Returns
// the reason's length, 0 when no write has failed.
std::size_t KeldraWriteFailure(char* text, std::size_t size);

// A null or empty name is the key's default (unnamed) value.
KeldraResult KeldraSetValue(KeldraKey key, const char* valueName, std::uint32_t reserved, std::uint32_t type,
                            const std::uint8_t* data, std::uint32_t length);
