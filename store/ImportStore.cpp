/*
 * Puts a queue of open registry keys between the import and RegistryStore. closeKey parks finished
 * keys, closeSections closes them oldest first, and importFile empties the queue before it
 * returns. Opening and creating keys stop once a write has failed during the import.
 */
#include "store/ImportStore.h"

#include "platform/keldra/Keldra.h"

ImportStore::ImportStore() : failedBefore_(KeldraWriteFailure(nullptr, 0) > 0) {}

ImportStore::~ImportStore()
{
    closeSections(0);
}

int ImportStore::importFile(IWindow* notifyWindow, std::istream& in, std::uint8_t* flag, IString& lastLine)
{
    const int imported = RegistryStore::importFile(notifyWindow, in, flag, lastLine);
    // Runs even when the import failed, so no parked key stays open.
    const int closed = closeSections(0);
    return imported && closed ? 1 : 0;
}

int ImportStore::openKey(const KeyHandle& path, std::uint8_t access, KeyHandle& out)
{
    if (writeFailed())
        return 0;
    return RegistryStore::openKey(path, access, out);
}

int ImportStore::createKey(const KeyHandle& path, KeyHandle& out)
{
    // The open before may have committed the group, and failed doing so.
    if (writeFailed())
        return 0;
    return RegistryStore::createKey(path, out);
}

int ImportStore::closeKey(KeyHandle& key, int closeProfile)
{
    if (key.kind != KeyKindRegistry || failedBefore_)
        return RegistryStore::closeKey(key, closeProfile);
    openSections_.push_back(key);
    // The queue now holds the handle, so the caller's copy is cleared. With 1024 keys parked, the
    // next one makes closeSections close the oldest.
    key.nativeHandle = 0;
    return closeSections(writeFailed() ? 0 : openSectionLimit);
}

void ImportStore::readKeyName(IString& out, StreamPos start, StreamPos end, std::istream& in)
{
    RegistryStore::readKeyName(out, start, end, in);
    lastKey = out;
}

int ImportStore::closeSections(std::size_t keep)
{
    int closed = 1;
    while (openSections_.size() > keep) {
        // The base version is named explicitly, because this class's closeKey would park the key
        // again. A failed close does not stop the loop.
        if (!RegistryStore::closeKey(openSections_.front(), 1))
            closed = 0;
        openSections_.pop_front();
    }
    return closed && !writeFailed() ? 1 : 0;
}

bool ImportStore::writeFailed() const
{
    return !failedBefore_ && KeldraWriteFailure(nullptr, 0) > 0;
}
