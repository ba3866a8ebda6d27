#pragma once
// The store an import writes through, from the command line or from the window's
// import job. It remembers the key of the section being read, so that a key that
// stops the import can be named, and it closes the registry keys of finished sections
// in batches rather than one by one.
//
// A close commits what was written through the key; one commit for every section
// would make a large import several times slower. So the keys of the latest sections
// stay open, up to openSectionLimit of them, while the registry service commits what
// they wrote in its own groups (at most 20 ms after each write); closing them later
// usually has nothing left to commit. Every key is closed before importFile returns,
// and the import still stops at the first write that did not reach the registry: once
// a write of this process has failed, no further key is opened or created, and a close
// that fails ends the import. Profile keys are closed at once.
//
// One thread: the one that runs the import.

#include "store/RegistryStore.h"

#include "platform/corvane/core/IString.h"

#include <cstddef>
#include <deque>

class ImportStore : public RegistryStore {
public:
    static constexpr std::size_t openSectionLimit = 1024;

    ImportStore();
    ~ImportStore();

    // 0 also when closing the keys still open fails.
    int importFile(IWindow* notifyWindow, std::istream& in, std::uint8_t* flag, IString& lastLine) override;
    int openKey(const KeyHandle& path, std::uint8_t access, KeyHandle& out) override;
    int createKey(const KeyHandle& path, KeyHandle& out) override;
    int closeKey(KeyHandle& key, int closeProfile) override;
    void readKeyName(IString& out, StreamPos start, StreamPos end, std::istream& in) override;

    // The key path of the latest section read.
    IString lastKey;

private:
    // Closes the oldest open section keys until at most keep remain; 0 when a close failed.
    int closeSections(std::size_t keep);
    bool writeFailed() const;

    std::deque<KeyHandle> openSections_;
    // A failure before the import began says nothing about it: keys are then closed at once.
    bool failedBefore_;
};
