#pragma once
// The real main window over a scratch registry, searched as its user searches:
// a start key chosen in the tree, the options and the text set, Find Next, and
// then what the tree and the list show selected.

#include "tests/ui/values/ValueListFixture.h"

#include <string>
#include <vector>

struct FindOptions {
    bool keys = true;
    bool values = true;
    bool data = true;
    bool wholeString = false;
};

// A value written before the window opens; a null name is the unnamed value.
struct SampleValue {
    std::string path;
    const char* name;
    std::uint8_t type;
    std::string data;
};

class FindFixture : public ValueListFixture {
protected:
    // Writes the keys and values below HKEY_LOCAL_MACHINE, then opens the window
    // and lets the background scans that its start began end.
    void openWindowOver(const std::vector<SampleValue>& values, const std::vector<const char*>& keys = {});
    // Selects the record at display path ("My Computer\\HKEY_LOCAL_MACHINE\\a"),
    // opening the branches above it as a user does.
    void selectKey(const std::string& displayPath);
    // Takes the options and the text as the Find window would hand them over.
    void setSearch(const FindOptions& options, const std::string& text);
    // Find Next; a box that says the search is finished is answered with OK.
    // True when such a box came.
    bool findNext();

    // What the user sees selected: the key's display path, the value's name
    // ("" when no value is selected).
    std::string selectedKeyPath() const;
    std::string selectedValueName() const;
    // The names in the main window's value list, top to bottom.
    std::vector<std::string> listedNames() const;
    // The titles and texts of the boxes answered by the last findNext.
    std::vector<std::string> lastBoxTexts;
    std::vector<std::string> lastBoxTitles;
};

// A string value's data with its terminating zero; a DWORD's four bytes.
std::string stringData(const std::string& text);
std::string dwordData(std::uint32_t value);

// Enough keys that a search runs for many slices (3,000 with a value each below
// "Many"), and a needle in the last: "Many\\Key 9999", value "Needle" = "needle".
std::vector<SampleValue> haystack();
