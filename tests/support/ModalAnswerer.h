#pragma once
// For tests: answers the modal windows that the code under test opens (message
// boxes, dialogs) by clicking one of their real buttons, the way a user would. The
// code path that shows the window runs in full; the answer arrives from the
// window's own modal loop.
//
//     ModalAnswerer answerer("OK");
//     frame.showTheBox();              // returns once "OK" was clicked
//     EXPECT_EQ(answerer.texts().at(0), "The import of ...");

#include "platform/corvane/core/IString.h"

#include <QPointer>

#include <vector>

class QTimer;

class ModalAnswerer {
public:
    // Clicks the button labelled buttonText (mnemonic marks ignored) in each of the
    // next count modal windows.
    explicit ModalAnswerer(const IString& buttonText, int count = 1);
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // How many windows were answered so far.
    int answered() const { return static_cast<int>(titles_.size()); }
    // The window titles and (for message boxes) texts, in the order answered.
    const std::vector<IString>& titles() const { return titles_; }
    const std::vector<IString>& texts() const { return texts_; }
    // Modal windows that had no such button; they are left open.
    int unanswerable() const { return unanswerable_; }

private:
    void poll();

    IString buttonText_;
    int remaining_;
    QPointer<QTimer> timer_;
    QPointer<QObject> lastSeen_;
    std::vector<IString> titles_;
    std::vector<IString> texts_;
    int unanswerable_ = 0;
};
