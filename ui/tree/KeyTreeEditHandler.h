#pragma once
// The end of an in-place edit of a key's name renames the key with its whole
// subtree; a rename the store refuses leaves the record with its old name.

#include "platform/corvane/container/ICnrEditHandler.h"

class KeyTree;

class KeyTreeEditHandler : public ICnrEditHandler {
public:
    explicit KeyTreeEditHandler(KeyTree* tree) : tree_(tree) {}

protected:
    bool endEdit(ICnrEditEvent& event) override;

private:
    KeyTree* tree_;
};
