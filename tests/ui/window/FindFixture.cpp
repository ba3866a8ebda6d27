/*
 * Fills the scratch registry, opens the main window over it, drives a search and reads back what
 * the window then shows. A test calls openWindowOver first, since the other methods work on the
 * window it makes, then selectKey for the start, setSearch, and findNext, which runs the search
 * and stores the texts of the boxes it answered. The selection and list readers look at the live
 * views, so they tell the state after the latest step. The free functions build value data in its
 * stored form and a registry large enough for a long search.
 */
#include "tests/ui/window/FindFixture.h"

#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/tree/KeyRecord.h"
#include "ui/values/ValueRecord.h"

#include <QTest>

#include <cstdio>
#include <thread>

namespace {

// The registry service hands one thread's writes to the others within tens of
// milliseconds; the tree's background scans must not read an older registry.
bool visibleToOtherThreads(const std::string& path)
{
    // Gives up after 400 tries with 5 ms between them, so after two seconds at the least.
    for (int attempt = 0; attempt < 400; ++attempt) {
        bool opened = false;
        // A fresh thread with its own store is used for each try, since the writing thread could
        // see its own writes earlier than others do. The join below ends the thread before opened
        // is read.
        std::thread reader([&] {
            RegistryStore store;
            KeyHandle key;
            opened = store.openSubKey(keyHandleForRoot(RootLocalMachine), path.c_str(), AccessRead, key);
            if (opened)
                store.closeKey(key, 0);
        });
        reader.join();
        if (opened)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

} // namespace

std::string stringData(const std::string& text)
{
    // The length takes in the zero that c_str() ends with: "apps" becomes five bytes.
    return std::string(text.c_str(), text.size() + 1);
}

std::string dwordData(std::uint32_t value)
{
    // Lowest byte first: 0x1A2B becomes 2B 1A 00 00.
    const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    return std::string(bytes, 4);
}

void FindFixture::openWindowOver(const std::vector<SampleValue>& values, const std::vector<const char*>& keys)
{
    for (const char* key : keys)
        createKey(RootLocalMachine, key);
    for (const SampleValue& value : values)
        writeValue(RootLocalMachine, value.path.c_str(), value.name, value.type, value.data);
    // Only the key written last is waited for. A failed assertion here leaves this function, not
    // the test that called it.
    if (!values.empty()) {
        ASSERT_TRUE(visibleToOtherThreads(values.back().path));
    }
    // Made only after the data is written, because the scans that its start begins read the
    // registry.
    window = std::make_unique<MainWindow>(1000);
    window->widget()->resize(800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
    // As for a user, who comes to Find after the scans that the start began.
    while (window->keyTree.isScanning())
        processQueuedEvents();
}

void FindFixture::selectKey(const std::string& displayPath)
{
    KeyTree& tree = window->keyTree;
    KeyRecord* record = nullptr;
    std::size_t start = 0;
    while (start <= displayPath.size()) {
        // For the last name find gives npos, which min cuts to the path's length; start then
        // passes the end and the loop stops. In "My Computer\HKEY_USERS" the first name ends at 11
        // and the next starts at 12.
        const std::size_t end = std::min(displayPath.find('\\', start), displayPath.size());
        const IString name(displayPath.substr(start, end - start));
        KeyRecord* child = nullptr;
        for (KeyRecord* candidate : tree.childrenOf(record))
            if (candidate->iconText() == name)
                child = candidate;
        ASSERT_NE(child, nullptr) << name.text() << " in " << displayPath;
        record = child;
        // Branches above the target are opened so that the next round finds their children; the
        // target itself stays as it is.
        if (end < displayPath.size() && !record->isExpanded())
            tree.expand(record);
        start = end + 1;
    }
    tree.setSelected(record);
}

void FindFixture::setSearch(const FindOptions& options, const std::string& text)
{
    FindState& state = window->findState;
    state.lookAtKeys = options.keys;
    state.lookAtValues = options.values;
    state.lookAtData = options.data;
    state.matchWholeString = options.wholeString;
    // The same text keeps the position of the last hit, so a second call goes on from there.
    // Changed options alone do not reset it.
    if (state.searchText.text() != text) {
        state.setSearchText(text);
        state.resetFindState();
    }
}

bool FindFixture::findNext()
{
    // Has to exist before the search, which blocks on its finished box until someone presses OK.
    ModalAnswerer answerer("OK");
    window->find(false);
    processQueuedEvents();
    lastBoxTitles.clear();
    lastBoxTexts.clear();
    for (const IString& title : answerer.titles())
        lastBoxTitles.push_back(title.text());
    for (const IString& text : answerer.texts())
        lastBoxTexts.push_back(text.text());
    return answerer.answered() > 0;
}

std::string FindFixture::selectedKeyPath() const
{
    IString path;
    return window->keyTree.selectedKeyPath(path).text();
}

std::string FindFixture::selectedValueName() const
{
    const ICnrObj* value = window->valueList.selectedObject();
    return value ? value->iconText().text() : std::string();
}

std::vector<std::string> FindFixture::listedNames() const
{
    std::vector<std::string> names;
    ICnrCtl::ObjectCursor cursor(window->valueList);
    for (ICnrObj* row = cursor.first(); row; row = cursor.next())
        names.push_back(row->iconText().text());
    return names;
}

std::vector<SampleValue> haystack()
{
    std::vector<SampleValue> values;
    char path[32];
    for (int i = 0; i < 3000; ++i) {
        // Four digits keep byte order and number order alike, so "Key 9999" sorts behind "Key
        // 2999" and the needle is met last.
        std::snprintf(path, sizeof path, "Many\\Key %04d", i);
        values.push_back({path, "Data", ValueTypeString, stringData("nothing to see")});
    }
    values.push_back({"Many\\Key 9999", "Needle", ValueTypeString, stringData("needle")});
    return values;
}
