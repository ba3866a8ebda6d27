#pragma once
// The order of the key tree after an expansion: the records' current texts byte
// by byte, as unsigned values, a text before every longer text that begins with
// it. (A single record is placed by national collation instead: KeyTree::addObject.)

#include "platform/corvane/container/ICnrCtl.h"

class RecordCompareFn : public ICnrCtl::CompareFn {
public:
    int compare(ICnrObj* first, ICnrObj* second) override;
};
