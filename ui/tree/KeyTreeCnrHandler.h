#pragma once
// The key tree's reactions to the container: a selected sub-key shows icon 11001
// and its display path in the status line, a deselected one icon 11000 again
// (nothing while the tree is being rebuilt); an expansion enumerates one level
// ahead and sorts the tree in byte order (not while the tree's refresh is off, as
// in a rebuild, which shows the roots in their fixed order).

#include "platform/corvane/container/ICnrHandler.h"

class KeyTree;

class KeyTreeCnrHandler : public ICnrHandler {
public:
    explicit KeyTreeCnrHandler(KeyTree* tree) : tree_(tree) {}

protected:
    bool emphasisChanged(ICnrEmphasisEvent& event) override;
    bool treeExpanded(ICnrEvent& event) override;

private:
    KeyTree* tree_;
};
