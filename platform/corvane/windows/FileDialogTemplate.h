#pragma once
// The file-dialog templates compiled in from resources/filedialogs.def: the texts
// a template gives the file dialog's own controls, and the controls it adds.

#include <span>

struct FileDialogControl {
    enum Kind { groupBox, radioButton, entryField };
    Kind kind;
    unsigned long id;
    const char* text;
    // Dialog units, origin at the bottom left of the added area.
    int x, y, width, height;
};

struct FileDialogTemplate {
    unsigned long id;
    const char* title;
    const char* fileNameLabel;
    const char* fileTypeLabel;
    const char* directoryLabel;
    bool okIsDefault;
    std::span<const FileDialogControl> controls;
};

// The template with id; null when there is none.
const FileDialogTemplate* fileDialogTemplate(unsigned long id);
