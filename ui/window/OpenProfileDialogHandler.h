#pragma once
// The handler of the Open Profile dialog: on OK it lets only a file through that
// opens as a profile; any other file is named in an "Invalid file type" box and
// the dialog stays open. First thread only.

#include "platform/corvane/windows/IFileDialogHandler.h"

class IResourceLibrary;
class MainWindow;

class OpenProfileDialogHandler : public IFileDialogHandler {
public:
    explicit OpenProfileDialogHandler(const IResourceLibrary* resourceLibrary) : resourceLibrary_(resourceLibrary) {}

    bool checkChosenFile(const IString& file, IFileDialog& dialog) override;

private:
    const IResourceLibrary* resourceLibrary_;
};
