#include "ui/tree/SubKeyScanFn.h"

#include "store/RegistryStore.h"
#include "ui/tree/SubKeyNames.h"

void SubKeyScanFn::run()
{
    // The tree waits for scanEnded, whatever happens here.
    struct Ending {
        SubKeyScanResults& results;
        ~Ending() { results.scanEnded(); }
    } ending{*results_};
    try {
        scan();
    } catch (...) {
        // Names that were not delivered leave their records' scans pending.
    }
}

void SubKeyScanFn::scan()
{
    RegistryStore store;
    for (std::size_t group = 0; group < job_->groupCount() && !results_->isCancelled(); ++group) {
        const KeyHandle& rootKey = *job_->group(group).rootKey;
        const std::size_t end = job_->group(group).targetEnd;
        std::size_t target = job_->firstTarget(group);
        for (; target < end && !results_->isCancelled(); ++target) {
            SubKeyScanResults::Names names;
            names.job = job_;
            names.group = group;
            names.target = target;
            names.read = readSubKeyNames(store, rootKey, job_->targetPath(group, target), names.names);
            results_->deliver(std::move(names));
        }
        if (target == end) {
            SubKeyScanResults::Names ending;
            ending.job = job_;
            ending.group = group;
            results_->deliver(std::move(ending));
        }
    }
}
