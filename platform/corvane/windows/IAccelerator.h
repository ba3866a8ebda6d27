#pragma once
// An accelerator table for a window: keys that send commands to it wherever the
// focus is inside the window, as if a menu item had been chosen.

#include <QPointer>

#include <vector>

class IWindow;
class QShortcut;

class IAccelerator {
public:
    // Raises an IException when table resourceId does not exist.
    IAccelerator(unsigned long resourceId, IWindow* window);
    ~IAccelerator();
    IAccelerator(const IAccelerator&) = delete;
    IAccelerator& operator=(const IAccelerator&) = delete;

private:
    std::vector<QPointer<QShortcut>> shortcuts_;
};
