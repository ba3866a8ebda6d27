#pragma once
// For tests: answers the modal windows that the code under test opens (message
// boxes, dialogs) by clicking one of their real buttons, the way a user would. The
// code path that shows the window runs in full; the answer arrives from the
// window's own modal loop.
//
//     ModalAnswerer answerer("OK");
//     frame.showTheBox();              // returns once "OK" was clicked
//     EXPECT_EQ(answerer.texts().at(0), "The import of ...");
//
// A list of answers answers the next modal windows in turn, each window being
// another than the one before (a file dialog, then the box it opens, then the file
// dialog again). An answer may first look at the window, fill in its entry fields,
// type a file name into Qt's file dialog and click choices such as radio buttons.

#include "platform/corvane/core/IString.h"

#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QTimer;
class QWidget;

// Clicks button from the event loop, once the caller has returned: a window that
// the click opens runs its own loop, and a timer that answers windows must be
// free to answer that one too. Nothing happens when the button is gone by then.
void clickFromEventLoop(QAbstractButton* button);

struct ModalAnswer {
    // The button that ends the answer, by its label (mnemonic marks ignored).
    IString button;
    // Called with the window first, to see how it opened.
    std::function<void(QWidget* window)> look;
    // Entry fields by object name (a template control's id) and the text to put in.
    std::vector<std::pair<IString, IString>> entries;
    // Typed into the file-name field of a file dialog, when not empty.
    IString fileName;
    // Buttons clicked before the ending one, by label.
    std::vector<IString> choices;
};

class ModalAnswerer {
public:
    // Clicks the button labelled buttonText (mnemonic marks ignored) in each of the
    // next count modal windows.
    explicit ModalAnswerer(const IString& buttonText, int count = 1);
    explicit ModalAnswerer(std::vector<ModalAnswer> answers);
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
    void start();

    std::vector<ModalAnswer> answers_;
    std::size_t next_ = 0;
    QPointer<QTimer> timer_;
    QPointer<QObject> lastSeen_;
    std::vector<IString> titles_;
    std::vector<IString> texts_;
    int unanswerable_ = 0;
};
