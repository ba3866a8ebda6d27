#include "ui/tree/RecordCompareFn.h"

#include "platform/corvane/container/ICnrObj.h"

int RecordCompareFn::compare(ICnrObj* first, ICnrObj* second)
{
    // std::string compares its bytes as unsigned char.
    const int order = first->iconText().text().compare(second->iconText().text());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
