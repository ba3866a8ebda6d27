/*
 * Implements the commands that the key tree and the value list share. The views reach each other,
 * the menu bar and the strings through the main window, so a command works on the tree's selected
 * key whichever view received it. New keys and values follow one path: open the selected key, try
 * numbered names until one is free, write to the store, and only then show the result.
 */
#include "ui/RegistryView.h"

#include "platform/corvane/windows/IMessageBox.h"
#include "resources/ResourceIds.h"
#include "store/ScopedKey.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyTree.h"
#include "ui/window/MainWindow.h"

#include <string>

namespace {

enum : std::uint8_t {
    queryValueAccess = 1,
    setValueAccess = 2,
    keyReadAccess = 9, // query value, enumerate sub-keys
};

constexpr int lastNewKeyNumber = 255;

} // namespace

RegistryView::RegistryView(unsigned long id, IWindow* parent, MainWindow* mainWindow, ViewKind viewKind)
    : ICnrCtl(id, parent, parent), viewKind_(viewKind), mainWindow_(mainWindow)
{
    handleEventsFor(this);
}

RegistryView::~RegistryView() = default;

KeyTree* RegistryView::keyTree() const
{
    return &mainWindow_->keyTree;
}

ValueList* RegistryView::valueList() const
{
    return &mainWindow_->valueList;
}

IMenuBar* RegistryView::mainMenuBar() const
{
    return &mainWindow_->menuBar;
}

const IResourceLibrary& RegistryView::resourceLibrary() const
{
    return mainWindow_->resourceLibrary;
}

void RegistryView::toggleExpand()
{
    ICnrObj* record = cursoredObject();
    if (!record)
        return;
    if (record->isExpanded())
        collapse(record);
    else
        expand(record);
}

void RegistryView::modify()
{
    // Goes to the value list even when called on the key tree.
    valueList()->editCursoredValue();
}

void RegistryView::newKey()
{
    KeyTree* tree = keyTree();
    KeyRecord* parent = tree->selectedKey();
    if (!parent)
        return;
    IString path;
    ScopedKey parentKey(*this);
    // For a root record the sub-key path is empty, as its handle already stands for the key.
    if (!parentKey.openSubKey(parent->rootKey(), parent->subKeyPath(path), keyReadAccess))
        return;

    const std::string base = resourceLibrary().loadString(StringId::newKeyText).text();
    std::string name;
    bool free = false;
    // name keeps the last text tried: if the names ending in 1 and 2 open, the third pass leaves
    // the one ending in 3 and stops the loop.
    for (int n = 1; n <= lastNewKeyNumber && !free; ++n) {
        name = base + std::to_string(n);
        ScopedKey probe(*this);
        // A name counts as free when no key can be opened under it.
        free = !probe.openSubKey(parentKey.handle(), name.c_str(), queryValueAccess);
    }
    // Creating a name that exists would open that key, and the rename that follows
    // would move it.
    if (!free) {
        IMessageBox box(tree);
        box.setTitle(resourceLibrary().loadString(StringId::noNewKeyTitle));
        box.show(resourceLibrary().loadString(StringId::noNewKeyText),
                 IMessageBox::informationIcon | IMessageBox::okButton | IMessageBox::applicationModal |
                     IMessageBox::moveable);
        return;
    }

    ScopedKey created(*this);
    if (created.open([&](KeyHandle& key) { return createSubKey(parentKey.handle(), name.c_str(), key); })) {
        // The new record shares its parent's root handle, since both lie under the same root.
        auto* record = new KeyRecord(name, parent, parent->sharedRootKey(), KeyRecordSubKey);
        // Records start read-only, and handleOpen refuses to edit those.
        record->setReadOnly(false);
        tree->addObject(record, parent);
        // A closed parent has to be expanded, or the new record would stay hidden while its name
        // is edited.
        if (parent->isExpanded())
            tree->refresh(true);
        else
            tree->expand(parent);
        tree->editObject(record);
    }
}

void RegistryView::newValue(std::uint8_t type)
{
    KeyRecord* owner = keyTree()->selectedKey();
    if (!owner)
        return;
    IString path;
    ScopedKey key(*this);
    if (!key.openSubKey(owner->rootKey(), owner->subKeyPath(path), setValueAccess))
        return;

    const std::string base = resourceLibrary().loadString(StringId::newValueText).text();
    std::string name;
    for (unsigned long n = 1;; ++n) {
        name = base + std::to_string(n);
        std::uint32_t size = 0;
        // Without a data buffer the query just tells whether the name exists; the first failure
        // ends the search, which has no upper limit.
        if (!queryValue(key.handle(), name.c_str(), nullptr, nullptr, &size))
            break;
    }

    static const std::uint8_t zeros[4] = {};
    static const std::uint8_t emptyText[1] = {};
    // Types not listed below are written with null data and length 0; a DWORD gets four zero
    // bytes.
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    switch (type) {
    case ValueTypeDword:
    case ValueTypeDwordAlternate:
        data = zeros;
        length = sizeof zeros;
        break;
    case ValueTypeString:
    case ValueTypeExpandString:
    case ValueTypeMultiString: data = emptyText; break;
    default: break;
    }
    // The list gains a row only after the store took the value, so it shows nothing that was not
    // written.
    if (setValue(key.handle(), name.c_str(), type, data, length))
        valueList()->addNewValue(owner, name, type, data, length);
}

bool RegistryView::enter(ICnrEvent&)
{
    return true;
}

bool RegistryView::help(ICnrEvent&)
{
    mainWindow_->helpWindow.show(HelpId::generalHelpPanel);
    return true;
}
