/*
 * Drives modal windows from a repeating 20 ms timer, which also fires in the event loop of an open
 * dialog: poll compares the active modal window with the next step and runs the step's action once
 * the title fits.
 */
#include "tests/print/ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

ModalScript::ModalScript() : timer_(new QTimer)
{
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { poll(); });
    timer_->start(20);
    sinceLastStep_.start();
}

ModalScript::~ModalScript()
{
    // Deleting the timer also ends its connection, so poll cannot run on a destroyed script.
    delete timer_;
}

ModalScript& ModalScript::in(const QString& title, std::function<void(QWidget*)> action)
{
    steps_.push_back({title, std::move(action)});
    return *this;
}

void ModalScript::poll()
{
    if (done())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    // The clock is not restarted after giving up, so later polls go on closing modal windows,
    // while giveUp_ keeps the failure to one report.
    if (sinceLastStep_.elapsed() > 30000) {
        if (next_ < steps_.size() && !giveUp_)
            ADD_FAILURE() << "no modal window \"" << steps_[next_].title.toStdString() << "\" to act on";
        giveUp_ = true;
        if (modal)
            modal->close();
        return;
    }
    if (!modal || !modal->isVisible())
        return;
    // lastActedOn_ turns null when its window is deleted, so a new window counts as another one
    // even at the same address.
    if (modal != lastActedOn_)
        sawOther_ = true;
    if (!sawOther_ || modal->windowTitle() != steps_[next_].title)
        return;
    lastActedOn_ = modal;
    sawOther_ = false;
    sinceLastStep_.restart();
    const Step& step = steps_[next_++];
    step.action(modal);
}

QAbstractButton* buttonIn(QWidget* window, const QString& text)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        QString shown = button->text();
        if (button->isVisible() && shown.remove(u'&') == text)
            return button;
    }
    return nullptr;
}

void clickLater(QWidget* window, const QString& text)
{
    QAbstractButton* button = buttonIn(window, text);
    if (!button) {
        ADD_FAILURE() << "no button " << text.toStdString() << " in " << window->windowTitle().toStdString();
        return;
    }
    // With button as the context, the click is dropped if the button is destroyed first.
    QTimer::singleShot(0, button, [button] { button->click(); });
}
