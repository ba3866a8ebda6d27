#pragma once
// The background scan that runs one level ahead of what the user opened: for each
// group of its job it reads the sub-key names of every target through a store of
// its own and delivers them; the key tree applies them on the first thread to the
// records that still exist. It touches no record, window or store of the tree.

#include "platform/corvane/core/IThreadFn.h"
#include "ui/tree/SubKeyScanJob.h"
#include "ui/tree/SubKeyScanResults.h"

#include <memory>

class SubKeyScanFn : public IThreadFn {
public:
    // results must have been told scanStarted; run tells it scanEnded.
    SubKeyScanFn(std::shared_ptr<SubKeyScanJob> job, std::shared_ptr<SubKeyScanResults> results)
        : job_(std::move(job)), results_(std::move(results))
    {
    }

    void run() override;

private:
    void scan();

    std::shared_ptr<SubKeyScanJob> job_;
    std::shared_ptr<SubKeyScanResults> results_;
};
