#pragma once
// The folder a file dialog last took a file from, kept as a string value of the
// settings application "Registry Editor" in the user profile. Built before the
// dialog, it opens the application and reads the value: the dialog then proposes
// that folder with a pattern ("/home/ann/*.REG"), or the pattern alone when the
// value cannot be read (the application is then made). When the application does
// not open, it proposes the pattern only when asked to, else nothing.
//
// remember() stores the folder of a chosen file (the text before its last "/"; a
// name without one stays whole), making the application when it is missing.
// Failures of the store are silent. The settings key closes, without its profile
// file, when the object goes. First thread only; the store is the main window's.

#include "platform/corvane/core/IString.h"
#include "store/ScopedKey.h"

class IResourceLibrary;
class RegistryServiceStore;

class RememberedDirectory {
public:
    RememberedDirectory(RegistryServiceStore& store, const IResourceLibrary& strings, unsigned long valueNameId,
                        unsigned long patternId, bool patternWithoutApplication);

    // The name the dialog starts with; empty for none.
    const IString& proposal() const { return proposal_; }
    void remember(const IString& chosenFile);

private:
    RegistryServiceStore& store_;
    ScopedKey settings_;
    IString applicationName_;
    IString valueName_;
    IString proposal_;
    bool open_ = false;
};
