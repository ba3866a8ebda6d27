/*
 * Compiles the dialog definitions into one flat constant list and looks templates up by id. The
 * macros turn the definitions into entries, a dialog entry being followed by its controls; the
 * Table constructor regroups them at the first lookup, and later lookups only scan the result. The
 * pointers and spans handed out lead into that static table, so callers do not own them.
 */
#include "platform/corvane/windows/FileDialogTemplate.h"

#include <iterator>

namespace {

// kind tells which of the two parts is filled; the other one is left empty.
struct Entry {
    enum Kind { dialog, control, end };
    Kind kind;
    FileDialogTemplate dialogPart;
    FileDialogControl controlPart;
};

#define FILEDIALOG(id, title, fileNameLabel, fileTypeLabel, directoryLabel, okIsDefault)                               \
    {Entry::dialog, {id, title, fileNameLabel, fileTypeLabel, directoryLabel, okIsDefault != 0, {}}, {}},
#define GROUPBOX(id, text, x, y, width, height)                                                                        \
    {Entry::control, {}, {FileDialogControl::groupBox, id, text, x, y, width, height}},
#define RADIOBUTTON(id, text, x, y, width, height)                                                                     \
    {Entry::control, {}, {FileDialogControl::radioButton, id, text, x, y, width, height}},
#define ENTRYFIELD(id, text, x, y, width, height)                                                                      \
    {Entry::control, {}, {FileDialogControl::entryField, id, text, x, y, width, height}},
// An end entry is no control, so it stops the run of controls gathered for the dialog before it.
#define END() {Entry::end, {}, {}},
constexpr Entry entries[] = {
#include "resources/filedialogs.def"
};
#undef FILEDIALOG
#undef GROUPBOX
#undef RADIOBUTTON
#undef ENTRYFIELD
#undef END

constexpr std::size_t entryCount = std::size(entries);

// The templates with their controls, gathered once: the controls of a template
// are copied next to each other so that one span holds them.
struct Table {
    // Both arrays have room for the whole entry list, so filling them cannot run past their ends.
    FileDialogTemplate templates[entryCount];
    FileDialogControl controls[entryCount];
    std::size_t templateCount = 0;

    Table()
    {
        std::size_t controlCount = 0;
        for (std::size_t i = 0; i < entryCount; ++i) {
            if (entries[i].kind != Entry::dialog)
                continue;
            FileDialogTemplate& made = templates[templateCount++];
            made = entries[i].dialogPart;
            const std::size_t first = controlCount;
            // For the entries dialog, control, control, end, j covers 1 and 2, first is 0 and the
            // span holds two controls.
            for (std::size_t j = i + 1; j < entryCount && entries[j].kind == Entry::control; ++j)
                controls[controlCount++] = entries[j].controlPart;
            made.controls = std::span<const FileDialogControl>(controls + first, controlCount - first);
        }
    }
};

} // namespace

const FileDialogTemplate* fileDialogTemplate(unsigned long id)
{
    static const Table table;
    for (std::size_t i = 0; i < table.templateCount; ++i)
        if (table.templates[i].id == id)
            return &table.templates[i];
    return nullptr;
}
