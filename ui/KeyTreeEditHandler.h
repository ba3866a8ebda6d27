#pragma once
// The end of an in-place edit of a key's name. The key is not renamed in the
// store yet, so the record keeps its name: the edit ends without a change.

#include "platform/corvane/container/ICnrEditHandler.h"

class KeyTreeEditHandler : public ICnrEditHandler {
protected:
    bool endEdit(ICnrEditEvent& event) override;
};
