#include "ui/tree/KeyTree.h"

#include "platform/corvane/container/ICnrAllocator.h"
#include "platform/corvane/container/ICollation.h"
#include "platform/corvane/core/IReference.h"
#include "platform/corvane/windows/IFont.h"
#include "resources/ResourceIds.h"
#include "ui/MenuBarState.h"
#include "ui/tree/KeyDeletion.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/SubKeyNames.h"
#include "ui/tree/SubKeyScanFn.h"
#include "ui/tree/SubKeyScanResults.h"
#include "ui/window/MainWindow.h"
#include "ui/window/WaitPointer.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace {

constexpr unsigned long treeIndent = 16;
// Deliveries of the scans applied before the window gets its turn again.
constexpr std::size_t scanPortion = 512;

// Each ends at the separator after it, or just after the closing quote of a
// component that begins with one.
std::vector<IString> pathComponents(const std::string& path)
{
    const std::size_t lastQuote = path.rfind('"');
    const std::size_t counted = lastQuote == std::string::npos ? 0 : lastQuote + 1;
    const std::size_t count = static_cast<std::size_t>(std::count(path.begin() + counted, path.end(), '\\')) + 1;

    std::vector<IString> components;
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t end;
        if (start < path.size() && path.find('"', start) != std::string::npos) {
            const std::size_t closing = path.find('"', start + 1);
            end = closing == std::string::npos ? path.size() : closing + 1;
        } else {
            end = start < path.size() ? path.find('\\', start) : path.size();
            if (end == std::string::npos)
                end = path.size();
        }
        const std::size_t length = end > start ? end - start : 0;
        components.push_back(length == 0 ? IString(path) : IString(path.substr(start, length)));
        start = end + 1;
    }
    return components;
}

} // namespace

KeyTree::KeyTree(unsigned long id, IWindow* parent, MainWindow* mainWindow)
    : RegistryView(id, parent, mainWindow, keyTreeView),
      cnrHandler_(this),
      editHandler_(this),
      menuHandler_(this),
      focusHandler_(this),
      keyboardHandler_(this),
      scanResults_(std::make_shared<SubKeyScanResults>(this))
{
    cnrHandler_.handleEventsFor(this);
    editHandler_.setEditWindowHandler(&keyboardHandler_);
    editHandler_.handleEventsFor(this);
    menuHandler_.handleEventsFor(this);
    pointerHandler_.handleEventsFor(this);
    focusHandler_.handleEventsFor(this);
    enableGroup();
    enableTabStop();
    const IResourceLibrary& strings = RegistryView::resourceLibrary();
    setFont(IFont(strings.loadString(StringId::viewFace),
                  std::strtoul(strings.loadString(StringId::viewSize), nullptr, 10)));
    showTreeIconView();
    showMiniIcons();
    setTreeViewIndent(treeIndent);
}

KeyTree::~KeyTree()
{
    scanResults_->close();
    for (std::thread& thread : scanThreads_)
        thread.join();
}

ICnrCtl& KeyTree::addObject(ICnrObj* object, ICnrObj* parent)
{
    const auto* record = static_cast<KeyRecord*>(object);
    ICnrObj* after = nullptr;
    for (KeyRecord* child : childrenOf(static_cast<KeyRecord*>(parent))) {
        if (ICollation::compare(record->keyName().view(), child->keyName().view()) <= 0)
            break;
        after = child;
    }
    return addObjectAfter(object, after, parent);
}

ICnrCtl& KeyTree::makeVisible(ICnrObj* object)
{
    expandAncestors(static_cast<KeyRecord*>(object));
    return RegistryView::makeVisible(object);
}

void KeyTree::expandAncestors(KeyRecord* record)
{
    KeyRecord* parent = record ? record->parentRecord() : nullptr;
    if (!parent)
        return;
    expandAncestors(parent);
    if (!parent->isExpanded())
        expand(parent);
}

std::vector<KeyRecord*> KeyTree::childrenOf(KeyRecord* parent) const
{
    std::vector<KeyRecord*> children;
    ObjectCursor cursor(*this, parent, true);
    for (ICnrObj* child = cursor.first(); child; child = cursor.next())
        children.push_back(static_cast<KeyRecord*>(child));
    return children;
}

std::size_t KeyTree::childCount(KeyRecord* parent) const
{
    std::size_t count = 0;
    ObjectCursor cursor(*this, parent, true);
    for (ICnrObj* child = cursor.first(); child; child = cursor.next())
        ++count;
    return count;
}

void KeyTree::invalidateSubtree(KeyRecord* record)
{
    ++generation_;
    record->setPendingScan(true);
    ObjectCursor cursor(*this, record);
    for (ICnrObj* below = cursor.first(); below; below = cursor.next())
        static_cast<KeyRecord*>(below)->setPendingScan(true);
}

void KeyTree::rescanExpanded(KeyRecord* record)
{
    if (record->isExpanded())
        scanGrandchildren(record);
    const std::vector<KeyRecord*> children = childrenOf(record);
    if (std::none_of(children.begin(), children.end(), [](KeyRecord* child) { return child->isExpanded(); }))
        return;
    // A synchronisation below removes only records below the child it works on.
    for (KeyRecord* child : children)
        rescanExpanded(child);
}

int KeyTree::syncChildKeys(KeyRecord* record, bool waitPointer)
{
    static long step = 1;
    std::unique_ptr<WaitPointer> wait;
    if (waitPointer)
        wait = std::make_unique<WaitPointer>(*mainWindow(), step);
    IString path;
    std::vector<IString> names;
    if (!readSubKeyNames(*this, record->rootKey(), record->subKeyPath(path), names))
        return 0;
    return applyChildNames(record, names) ? 1 : 0;
}

bool KeyTree::applyChildNames(KeyRecord* record, const std::vector<IString>& names)
{
    // The children by name, so that each name is looked up, not compared with all.
    std::vector<KeyRecord*> present = childrenOf(record);
    std::sort(present.begin(), present.end(),
              [](KeyRecord* a, KeyRecord* b) { return a->keyName().text() < b->keyName().text(); });
    std::vector<bool> kept(present.size(), false);
    std::size_t keptCount = 0;

    ICnrAllocator block(static_cast<unsigned long>(names.size()));
    for (const IString& name : names) {
        auto first =
            std::lower_bound(present.begin(), present.end(), name.text(),
                             [](KeyRecord* child, const std::string& text) { return child->keyName().text() < text; });
        bool matched = false;
        for (auto it = first; it != present.end() && (*it)->keyName() == name; ++it) {
            matched = true;
            const std::size_t index = static_cast<std::size_t>(it - present.begin());
            if (!kept[index]) {
                kept[index] = true;
                ++keptCount;
            }
        }
        if (!matched) {
            auto* child = new (block) KeyRecord(name, record, record->sharedRootKey(), KeyRecordSubKey);
            child->setReadOnly(false);
        }
    }
    const bool added = block.count() > 0;
    if (added)
        addObjectsAfter(block, nullptr, record);
    if (keptCount != present.size())
        for (std::size_t i = 0; i < present.size(); ++i)
            if (!kept[i])
                deleteObject(present[i]);
    return added;
}

void KeyTree::scanGrandchildren(KeyRecord* record)
{
    const std::vector<KeyRecord*> children = childrenOf(record);
    if (children.empty() || !record->pendingScan())
        return;
    for (KeyRecord* child : children)
        syncChildKeys(child, false);
    record->setPendingScan(false);
}

void KeyTree::startSubKeyScan(KeyRecord* record)
{
    auto job = std::make_shared<SubKeyScanJob>(generation_);
    // The record's own pending scan is clear here (its expansion read at once
    // otherwise); "My Computer"'s children, the roots, are read by every rebuild.
    for (KeyRecord* child : childrenOf(record)) {
        if (!child->pendingScan() || child->kind() == KeyRecordComputer)
            continue;
        const std::vector<KeyRecord*> grandchildren = childrenOf(child);
        if (grandchildren.empty())
            continue;
        job->addGroup(*child);
        for (KeyRecord* grandchild : grandchildren)
            job->addTarget(*grandchild);
    }
    if (job->groupCount() == 0)
        return;

    if (!scanResults_->isBusy()) {
        for (std::thread& thread : scanThreads_)
            thread.join();
        scanThreads_.clear();
    }
    scanResults_->scanStarted();
    try {
        scanThreads_.emplace_back([scan = IReference<IThreadFn>(new SubKeyScanFn(job, scanResults_))] { scan->run(); });
    } catch (const std::system_error&) {
        scanResults_->scanEnded();
    }
}

bool KeyTree::isScanning() const
{
    return scanResults_->isBusy();
}

bool KeyTree::dispatchHandlerEvent(IEvent& event)
{
    if (event.eventId() != EventId::subKeyScanResults)
        return RegistryView::dispatchHandlerEvent(event);
    applyScanResults();
    return true;
}

void KeyTree::applyScanResults()
{
    for (SubKeyScanResults::Names& delivered : scanResults_->take(scanPortion)) {
        SubKeyScanJob& job = *delivered.job;
        if (job.generation() != generation_)
            continue;
        KeyRecord* parent = KeyRecord::find(job.group(delivered.group).parentSerial);
        if (!parent || parent->container() != this || !parent->pendingScan())
            continue;
        std::uint32_t& applied = job.applied(delivered.group);
        if (delivered.target == SubKeyScanResults::groupEnd) {
            if (applied > 0 && applied == childCount(parent))
                parent->setPendingScan(false);
            continue;
        }
        KeyRecord* target = KeyRecord::find(job.targetSerial(delivered.target));
        if (!target || target->parentRecord() != parent || target->container() != this || !delivered.read)
            continue;
        applyChildNames(target, delivered.names);
        ++applied;
    }
}

IString& KeyTree::selectedKeyPath(IString& out)
{
    if (KeyRecord* record = selectedKey())
        record->displayPath(out);
    return out;
}

KeyRecord* KeyTree::selectedKey()
{
    return static_cast<KeyRecord*>(cursoredObject());
}

KeyRecord* KeyTree::findRecordByPath(const IString& path, KeyRecord* parent)
{
    KeyRecord* reached = parent;
    for (const IString& component : pathComponents(path.text())) {
        KeyRecord* match = nullptr;
        for (KeyRecord* child : childrenOf(reached))
            if (child->iconText().matchesWildcard(component.view())) {
                match = child;
                break;
            }
        if (!match)
            return nullptr;
        reached = match;
    }
    return reached == parent ? nullptr : reached;
}

int KeyTree::deleteKeySubtree(KeyHandle& parentKey, KeyRecord* ancestor, KeyRecord* record)
{
    IString path;
    record->pathBelow(ancestor, path);
    for (KeyRecord* child : childrenOf(record))
        deleteKeySubtree(parentKey, ancestor, child);
    if (!deleteSubKey(parentKey, path))
        return 0;
    deleteObject(record);
    return 1;
}

void KeyTree::updateMenuBarForKey(KeyRecord* record)
{
    if (record)
        updateMenuBarForKeyKind(*mainMenuBar(), record->kind());
}

void KeyTree::deleteSelected()
{
    deleteSelectedKey(*this);
}

void KeyTree::renameSelected()
{
    if (ICnrObj* record = cursoredObject())
        editObject(record);
}
