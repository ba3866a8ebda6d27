#pragma once
// The printer list of the Print Options dialog: a read-only, single-selection
// details view of the spooler's queues (icon, Name, Status, Type, Where, Comments),
// filled once when it is built, with the default queue selected. No scheduler or
// no queue leaves it empty, without a message. First thread only.

#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/container/IContainerColumn.h"

class PrinterContainer : public ICnrCtl {
public:
    PrinterContainer(unsigned long id, IWindow* parent, IWindow* owner);
    ~PrinterContainer() override;

private:
    void fill();

    IContainerColumn iconColumn_;
    IContainerColumn nameColumn_;
    IContainerColumn statusColumn_;
    IContainerColumn typeColumn_;
    IContainerColumn whereColumn_;
    IContainerColumn commentsColumn_;
};
