#pragma once
// A hexadecimal edit control of eight bytes per line in a shown frame, filled as
// the binary editor fills it, with the keys and the mouse a user would use on it.
// Keys are written as text: characters are typed, and "{Back}", "{Del}", "{Left}",
// "{Right}", "{Up}", "{Down}", "{Home}", "{End}", "{Ins}", "{Enter}", "{Return}" and "{Tab}"
// press those keys.

#include "dialogs/HexEditControl.h"
#include "platform/corvane/windows/IFrameWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QPlainTextEdit;

// A line of eight bytes per line from its parts: hex holds the " HL" triples,
// padded here to the width of eight bytes.
std::string hexRow(const std::string& address, const std::string& hex, const std::string& characters);

class HexControlFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills the control with data and renders it from its start.
    void fill(const std::string& data);
    void press(const std::string& keys);
    std::vector<std::string> lines() const;
    // The text as the user sees it.
    std::string shownText() const;
    QPlainTextEdit* edit() const;
    int widthOfX() const;

    std::unique_ptr<IFrameWindow> frame;
    std::unique_ptr<HexEditControl> control;
};
