#include "platform/keldra/KeldraHandleTable.h"

namespace {

// The predefined handles are consecutive: -20 .. -17.
constexpr KeldraKey firstRoot = KeldraClassesRoot;

}

KeldraHandleTable& KeldraHandleTable::instance()
{
    // Never destroyed: threads that end while the process exits still close handles.
    static KeldraHandleTable& table = *new KeldraHandleTable;
    return table;
}

KeldraHandleTable::KeldraHandleTable()
{
    for (auto& root : roots_) {
        root = std::make_shared<KeldraHandle>();
        root->predefined = true;
    }
    roots_[KeldraClassesRoot - firstRoot]->view = KeldraHandle::View::ClassesRoot;
    roots_[KeldraClassesRoot - firstRoot]->depth = 2;
    roots_[KeldraCurrentUser - firstRoot]->view = KeldraHandle::View::CurrentUser;
    roots_[KeldraCurrentUser - firstRoot]->depth = 1;
    roots_[KeldraLocalMachine - firstRoot]->key = 1;
    roots_[KeldraLocalMachine - firstRoot]->root = true;
    roots_[KeldraUsers - firstRoot]->key = 2;
    roots_[KeldraUsers - firstRoot]->root = true;
}

bool KeldraHandleTable::predefined(KeldraKey key)
{
    return key >= firstRoot && key <= KeldraLocalMachine;
}

std::shared_ptr<KeldraHandle> KeldraHandleTable::find(KeldraKey key)
{
    if (predefined(key))
        return roots_[key - firstRoot];
    std::lock_guard lock(mutex_);
    const auto it = handles_.find(key);
    return it == handles_.end() ? nullptr : it->second;
}

KeldraKey KeldraHandleTable::add(std::shared_ptr<KeldraHandle> handle)
{
    std::lock_guard lock(mutex_);
    while (next_ == 0 || predefined(next_) || handles_.contains(next_))
        ++next_;
    const KeldraKey key = next_++;
    handles_.emplace(key, std::move(handle));
    return key;
}

std::shared_ptr<KeldraHandle> KeldraHandleTable::remove(KeldraKey key)
{
    if (predefined(key))
        return nullptr;
    std::lock_guard lock(mutex_);
    const auto it = handles_.find(key);
    if (it == handles_.end())
        return nullptr;
    std::shared_ptr<KeldraHandle> handle = std::move(it->second);
    handles_.erase(it);
    return handle;
}
