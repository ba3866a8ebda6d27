#pragma once
// What the spooler layer knows of one CUPS destination: the facts the queue
// records are made of, and the options that become its driver data.

#include "platform/spooler/DriverDataOptions.h"

#include <cups/cups.h>

#include <string>
#include <vector>

class CupsConnection;

struct CupsQueue {
    std::string name;
    bool isDefault = false;
    bool stopped = false;
    bool acceptingJobs = true;
    bool remote = false;
    std::string info;
    std::string makeAndModel;
    std::string deviceUri;
    // For a remote queue: the host of its URI.
    std::string remoteHost;
    JobOptions options;

    // The scheduler's destinations, in its order; empty when it gives none.
    static std::vector<CupsQueue> all(const CupsConnection& connection);
    // The destination name; false when there is none of that name.
    static bool find(const CupsConnection& connection, const std::string& name, CupsQueue& queue);
};
