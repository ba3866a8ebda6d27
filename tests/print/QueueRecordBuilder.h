#pragma once
// A level-6 queue record made by a test, with texts it owns and may change in
// place as the spooler's buffer would be changed, and a driver-data block of its
// own options.

#include "platform/spooler/DriverDataOptions.h"
#include "platform/spooler/Spooler.h"

#include <string>
#include <vector>

class QueueRecordBuilder {
public:
    QueueRecordBuilder& name(const std::string& text) { return set(name_, text); }
    QueueRecordBuilder& printers(const std::string& text) { return set(printers_, text); }
    QueueRecordBuilder& driver(const std::string& text) { return set(driver_, text); }
    QueueRecordBuilder& comment(const std::string& text) { return set(comment_, text); }
    QueueRecordBuilder& remoteComputer(const std::string& text) { return set(remoteComputer_, text); }
    QueueRecordBuilder& remoteQueue(const std::string& text) { return set(remoteQueue_, text); }
    QueueRecordBuilder& type(std::uint16_t bits)
    {
        type_ = bits;
        return *this;
    }
    QueueRecordBuilder& status(std::uint16_t bits)
    {
        status_ = bits;
        return *this;
    }
    QueueRecordBuilder& options(const JobOptions& options)
    {
        options_ = options;
        return *this;
    }

    // The record; its pointers stay valid while the builder lives and is not changed.
    const PRQINFO6& record();
    // What the record's printer list and driver name read now.
    std::string printersNow() const { return printers_.data(); }
    std::string driverNow() const { return driver_.data(); }

private:
    QueueRecordBuilder& set(std::vector<char>& field, const std::string& text)
    {
        field.assign(text.begin(), text.end());
        field.push_back('\0');
        return *this;
    }

    std::vector<char> name_{'\0'}, printers_{'\0'}, driver_{'\0'}, comment_{'\0'}, empty_{'\0'};
    std::vector<char> remoteComputer_{'\0'}, remoteQueue_{'\0'};
    std::uint16_t type_ = 0, status_ = 0;
    JobOptions options_;
    std::vector<unsigned char> block_;
    PRQINFO6 record_{};
};
