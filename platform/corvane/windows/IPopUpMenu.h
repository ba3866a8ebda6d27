#pragma once
// A pop-up menu built from a menu resource. Its commands go to its owner (and on up
// the owner's chain), as the menu bar's go to its frame. The menu is drawn over the
// owner's window and goes with it.
//
// A menu that is shown and forgotten deletes itself once it closes:
//     auto* menu = new IPopUpMenu(1240, container);
//     menu->setAutoDeleteObject();
//     menu->show(position);

#include "platform/corvane/windows/IMenu.h"
#include "platform/corvane/windows/IPoint.h"

#include <QMetaObject>

#include <vector>

class IPopUpMenu : public IMenu {
public:
    IPopUpMenu(unsigned long resourceId, IWindow* owner);
    ~IPopUpMenu() override;

    // With autoDelete the object deletes itself after its menu closed, once the
    // chosen command was carried out (modal loops it ran included), or after its
    // owner's window went.
    IPopUpMenu& setAutoDeleteObject(bool autoDelete = true);
    // Opens the menu at point, in the owner window's coordinates (origin at its top
    // left); returns at once, the menu staying open until the user closes it.
    IPopUpMenu& show(const IPoint& point);

private:
    void scheduleDeletion();

    std::vector<QMetaObject::Connection> connections_;
    // Commands of the menu being carried out right now.
    int dispatching_ = 0;
    bool closed_ = false;
    bool autoDelete_ = false;
    bool deletionScheduled_ = false;
};
