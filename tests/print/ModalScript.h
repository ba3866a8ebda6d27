#pragma once
// For tests: acts inside modal windows the way a user would, step by step. Each
// step waits until its window is the active modal one (matched by title), then
// acts on it (types, clicks); the code that opened the windows runs unchanged
// around it. Steps run in order, each once; a step does not act on the window the
// one before it acted on until another modal window came in between. When no step
// could run for half a minute the script fails the test and closes the modal
// windows, so that the code under test returns instead of waiting for ever.
//
//     ModalScript script;
//     script.in("Print Options", [](QWidget* dialog) { clickButton(dialog, "Cancel"); });
//     chooseMenuItem(window, 2005);   // returns once the dialog has closed
//     EXPECT_TRUE(script.done());

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QTimer;
class QWidget;

class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& in(const QString& title, std::function<void(QWidget*)> action);
    bool done() const { return next_ == steps_.size(); }
    // The steps that ran so far.
    std::size_t stepsDone() const { return next_; }

private:
    struct Step {
        QString title;
        std::function<void(QWidget*)> action;
    };
    void poll();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> lastActedOn_;
    bool sawOther_ = true;
    QElapsedTimer sinceLastStep_;
    bool giveUp_ = false;
    QPointer<QTimer> timer_;
};

// The button in window whose text, without its mnemonic mark, is text; null when none.
QAbstractButton* buttonIn(QWidget* window, const QString& text);
// Clicks that button later, from the event loop, so that a modal window it opens
// does not hold up the script.
void clickLater(QWidget* window, const QString& text);
