/*
 * Reads the sub-key names for each target of a scan job and delivers them one target at a time,
 * checking for cancellation before each read. A call to scanEnded closes the run, cancelled or
 * not.
 */
#include "ui/SubKeyScanFn.h"

#include "store/RegistryStore.h"
#include "ui/SubKeyNames.h"

void SubKeyScanFn::run()
{
    RegistryStore store;
    const auto& groups = job_->groups;
    for (std::size_t group = 0; group < groups.size() && !results_->isCancelled(); ++group) {
        const auto& targets = groups[group].targets;
        std::size_t target = 0;
        for (; target < targets.size() && !results_->isCancelled(); ++target) {
            SubKeyScanResults::Names names;
            names.job = job_;
            names.group = group;
            names.target = target;
            names.read = readSubKeyNames(store, *targets[target].rootKey, targets[target].subKeyPath, names.names);
            results_->deliver(std::move(names));
        }
        // Reached only if no target was skipped by a cancel; an empty group gets its end marker
        // too.
        if (target == targets.size()) {
            SubKeyScanResults::Names end;
            end.job = job_;
            end.group = group;
            results_->deliver(std::move(end));
        }
    }
    results_->scanEnded();
}
