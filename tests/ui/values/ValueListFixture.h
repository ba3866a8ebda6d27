#pragma once
// The main window over a scratch registry and profiles, with a value list shown
// beside it: keys and values written and read behind the program's back (through
// a store of the test's own), key records placed in the real key tree, and the
// list's rows as the user sees them.

#include "tests/ui/support/MainWindowFixture.h"

#include "store/KeyHandle.h"
#include "ui/values/ValueList.h"
#include "ui/window/MainWindow.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KeyRecord;
class QLineEdit;
class QTreeView;
class QWidget;
class ValueRecord;

struct StoredValue {
    std::uint8_t type;
    std::string data;
    friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

class ValueListFixture : public MainWindowFixture {
protected:
    void TearDown() override;

    // Builds the window and the list once the store holds what the test wrote.
    void openWindow();

    // Paths below a root, "a\\b"; every missing level is made. A null name is the
    // unnamed value.
    static void writeValue(RootCode root, const char* path, const char* name, std::uint8_t type,
                           const std::string& data);
    static void writeString(const char* path, const char* name, const std::string& text);
    static void writeDword(const char* path, const char* name, std::uint32_t value);
    static std::optional<StoredValue> storedValue(RootCode root, const char* path, const char* name);
    static std::optional<StoredValue> storedValue(const char* path, const char* name)
    {
        return storedValue(RootUsers, path, name);
    }
    // Every value name of the key, as the store enumerates them; empty when the key
    // cannot be opened.
    static std::vector<std::string> storedNames(RootCode root, const char* path);
    static std::vector<std::string> storedSubKeys(RootCode root, const char* path);
    static bool keyExists(RootCode root, const char* path);
    // Every key and value at and below path, one line each, paths relative to it:
    // "a\\b|name|type|data in hex" ("a\\b/" for a key), sorted.
    static std::vector<std::string> dumpTree(RootCode root, const char* path);
    static void createKey(RootCode root, const char* path);

    // The record of a root below "My Computer".
    KeyRecord* rootRecord(RootCode root) const;
    // The record of the key at path below root, made in the key tree level by
    // level where it is not there yet (editable, as enumeration would make it).
    KeyRecord* keyRecord(const char* path, RootCode root = RootUsers);

    // Shows the values of record as a selection in the tree does.
    void showValues(KeyRecord* record);
    // Draws the list as the screen would and gives the picture.
    QImage paint() const;
    // The texts of the Name column, top to bottom.
    std::vector<std::string> shownNames() const;
    ValueRecord* row(const std::string& name) const;
    // What the Data cell of the row shows.
    std::string shownData(const std::string& name) const;

    QTreeView* listView() const;
    // The open in-place edit window of the list; null when none is open.
    QLineEdit* openEditor() const;
    // Replaces the edit's text as a user does and presses Enter.
    void retypeAndEnter(const std::string& text);
    // Runs open, which shows a value editor modally, and act on the editor's
    // window inside its modal loop; false when no editor opened.
    static bool inEditor(const std::function<void()>& open, const std::function<void(QWidget* editor)>& act);
    // The same for the string editor: replaces its text as a user does and
    // presses Enter.
    static bool retypeInStringEditor(const std::function<void()>& open, const std::string& text);

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ValueList> list;
};
