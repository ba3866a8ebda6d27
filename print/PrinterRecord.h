#pragma once
// One print queue in the printer list: its name as the record's text, an icon for
// a local or a remote queue, the texts of the Status, Type, Where and Comments
// columns, and the queue's description with its job properties, which the Job
// Properties button edits in place. First thread only, as every record.

#include "platform/corvane/container/ICnrObj.h"
#include "print/PrinterInfo.h"

class PrinterRecord : public ICnrObj {
public:
    explicit PrinterRecord(const PRQINFO6& record);
    ~PrinterRecord() override;

    IString statusColumn;
    IString typeColumn;
    IString whereColumn;
    IString commentColumn;
    PrinterInfo printerInfo;
};
