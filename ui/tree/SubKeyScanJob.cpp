/*
 * Packs the groups and targets of one scan end to end into shared buffers, and cuts a target's
 * path back out by the recorded end offsets.
 */
#include "ui/tree/SubKeyScanJob.h"

void SubKeyScanJob::addGroup(const KeyRecord& parent)
{
    IString path;
    paths_ += parent.subKeyPath(path).view();
    groups_.push_back({parent.serial(), static_cast<std::uint32_t>(targets_.size()),
                       static_cast<std::uint32_t>(paths_.size()), parent.sharedRootKey()});
    applied_.push_back(0);
}

// A group must have been added first, since its targetEnd moves with each target.
void SubKeyScanJob::addTarget(const KeyRecord& child)
{
    names_ += child.keyName().view();
    targets_.push_back({child.serial(), static_cast<std::uint32_t>(names_.size())});
    groups_.back().targetEnd = static_cast<std::uint32_t>(targets_.size());
}

// target counts through the whole job, not within its group. With parent paths "A\B" and "C",
// pathEnd is 3 and 4, so a target "X" of group 1 gives "C\X".
std::string SubKeyScanJob::targetPath(std::size_t group, std::size_t target) const
{
    const std::size_t pathStart = group == 0 ? 0 : groups_[group - 1].pathEnd;
    const std::size_t nameStart = target == 0 ? 0 : targets_[target - 1].nameEnd;
    const std::string_view base(paths_.data() + pathStart, groups_[group].pathEnd - pathStart);
    const std::string_view name(names_.data() + nameStart, targets_[target].nameEnd - nameStart);
    std::string path;
    path.reserve(base.size() + 1 + name.size());
    path += base;
    if (!base.empty())
        path += '\\';
    path += name;
    return path;
}
