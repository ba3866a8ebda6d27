#pragma once
// The store interface: every reading and writing of keys and values goes through
// these operations. This base serves them all from the registry service alone;
// RegistryStore adds the profile files. Operations on keys, values and files return
// 1 for success and 0 for failure; service error codes are not passed on, and a
// failed operation leaves its out handle as it was.
//
// A store holds no open handles of its own: callers keep the KeyHandles they get and
// close them with closeKey. Export and import walk the keys only through these
// operations, so a derived store exports and imports whatever it serves.

#include "store/KeyHandle.h"
#include "store/StreamPos.h"
#include "store/ValueType.h"

#include "platform/corvane/core/IString.h"

#include <cstdint>
#include <istream>
#include <ostream>

class IWindow;

class RegistryServiceStore {
public:
    // Keys. A path with hasSubKey 0 opens a second handle to its root.
    virtual int openKey(const KeyHandle& path, std::uint8_t access, KeyHandle& out);
    // A null or empty name opens a second handle to parent itself.
    virtual int openSubKey(const KeyHandle& parent, const char* name, std::uint8_t access, KeyHandle& out);
    // The registry service has no profile files: 0.
    virtual int openProfile(const char* file, KeyHandle& out);
    // closeProfile matters only to profiles.
    virtual int closeKey(KeyHandle& key, int closeProfile);
    // Opens or creates path, making every missing level.
    virtual int createKey(const KeyHandle& path, KeyHandle& out);
    virtual int createSubKey(const KeyHandle& parent, const char* name, KeyHandle& out);
    // Deletes the sub-key with its whole subtree.
    virtual int deleteSubKey(const KeyHandle& parent, const char* name);
    // Counts and longest lengths (names without their NUL).
    virtual int queryKeyInfo(const KeyHandle& key, int* subKeys, int* maxSubKeyLength, int* values,
                             int* maxValueNameLength, std::uint32_t* maxValueLength);

    // Enumeration by index. nameLength: in, the buffer's size; out, as the back end
    // gives it (the registry without the NUL).
    virtual int enumSubKey(const KeyHandle& key, int index, char* name, int* nameLength);
    // The data are cut to dataLength when they do not fit; that still succeeds. A name
    // that does not fit fails, with nothing copied and nameLength the name's length.
    virtual int enumValue(const KeyHandle& key, int index, char* name, int* nameLength, std::uint8_t* type,
                          std::uint8_t* data, std::uint32_t* dataLength);

    // Values. type may be null. With a null data buffer only the size is asked.
    virtual int queryValue(const KeyHandle& key, const char* name, std::uint8_t* type, std::uint8_t* data,
                           std::uint32_t* dataLength);
    // Null data of a string type writes an empty string.
    virtual int setValue(const KeyHandle& key, const char* name, std::uint8_t type, const std::uint8_t* data,
                         std::uint32_t length);
    virtual int deleteValue(const KeyHandle& key, const char* name);
    // Writes the value name of from as newName of to, as the back end holds it at this
    // moment: its own type (also one the program has no name for) and its data, byte
    // for byte. A null or empty name is the unnamed value.
    virtual int copyValue(const KeyHandle& from, const char* name, const KeyHandle& to, const char* newName);

    // Writes one branch (allStandardBranches 0: rootKey and subKey name it, path is its
    // key path) or the standard branches (1: path receives each root's name in turn) as
    // a registration-entries file, or in print form. Ends with a NUL byte.
    virtual int exportFile(std::ostream& out, IString& path, KeyHandle* rootKey, const char* subKey,
                           int allStandardBranches, int printMode);
    // Reads a registration-entries file into the store. notifyWindow may be null;
    // flag is passed through untouched; lastLine receives the lines read while the
    // header is searched.
    virtual int importFile(IWindow* notifyWindow, std::istream& in, std::uint8_t* flag, IString& lastLine);
    // Tells window that key's profile file received imported keys; 0 without a window
    // or for a key that is not a profile key.
    virtual int notifyImported(IWindow* window, const KeyHandle& key);

    virtual std::uint32_t nativeAccess(std::uint8_t access);
    virtual std::uint32_t nativeType(std::uint8_t type);
    virtual std::uint8_t valueTypeOf(std::uint32_t nativeType);

    // Steps of the export.
    virtual int exportKey(std::ostream& out, KeyHandle& root, IString path, const char* subKey, int printMode);
    virtual void exportSubKeys(std::ostream& out, KeyHandle& key, IString path, int count, int nameBufferSize,
                               int printMode);
    virtual void exportValues(std::ostream& out, KeyHandle& key, int count, int nameBufferSize, int dataBufferSize,
                              int printMode);

    // Steps of the import; each works on the stream at its read position.
    virtual int readHeader(std::istream& in, IString& lastLine);
    virtual StreamPos skipLine(std::istream& in);
    virtual StreamPos findKeyStart(std::istream& in);
    virtual StreamPos findKeyEnd(std::istream& in);
    virtual void readKeyName(IString& out, StreamPos start, StreamPos end, std::istream& in);
    virtual StreamPos findValueNameStart(std::istream& in);
    virtual StreamPos findValueNameEnd(std::istream& in);
    virtual void readValueName(IString& out, StreamPos start, StreamPos end, std::istream& in);
    virtual std::uint8_t readValueType(std::istream& in);
    // Each returns a buffer from new[] (the caller deletes it) and its length; null
    // when there is nothing to write.
    virtual std::uint8_t* readStringData(std::istream& in, int* length);
    virtual std::uint8_t* readDwordData(std::istream& in, int* length);
    virtual std::uint8_t* readHexData(std::istream& in, int* length);

protected:
    ~RegistryServiceStore() = default;
};

// The store that the command-line export uses by itself.
class RegistryServiceOnlyStore final : public RegistryServiceStore {};
