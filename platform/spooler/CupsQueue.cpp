/*
 * Turns the destinations that libcups reports into CupsQueue records. all fetches the list over
 * the given connection, leaves out instances and has queueOf translate the rest; find makes the
 * same full fetch and picks by exact name. Nothing is cached here.
 */
#include "platform/spooler/CupsQueue.h"

#include "platform/spooler/CupsConnection.h"

#include <cstring>

namespace {

// A missing option reads as an empty string, so callers need no null check.
std::string option(const cups_dest_t& dest, const char* name)
{
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

std::string hostOf(const std::string& uri)
{
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    // Statuses above HTTP_URI_STATUS_OK are warnings with the parts filled in; those below it are
    // errors.
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.c_str(), scheme, sizeof scheme, user, sizeof user, host, sizeof host,
                        &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
        return "";
    return host;
}

CupsQueue queueOf(const cups_dest_t& dest)
{
    CupsQueue queue;
    queue.name = dest.name;
    queue.isDefault = dest.is_default != 0;
    // Options are text, so the state is compared as decimal digits.
    queue.stopped = option(dest, "printer-state") == std::to_string(IPP_PSTATE_STOPPED);
    queue.acceptingJobs = option(dest, "printer-is-accepting-jobs") != "false";
    // A bit mask in decimal text; when it is missing, strtoul gives 0 and the queue counts as
    // local.
    queue.remote = (std::strtoul(option(dest, "printer-type").c_str(), nullptr, 10) & CUPS_PRINTER_REMOTE) != 0;
    queue.info = option(dest, "printer-info");
    queue.makeAndModel = option(dest, "printer-make-and-model");
    queue.deviceUri = option(dest, "device-uri");
    if (queue.remote) {
        queue.remoteHost = hostOf(queue.deviceUri);
        if (queue.remoteHost.empty())
            queue.remoteHost = hostOf(option(dest, "printer-uri-supported"));
    }
    for (int index = 0; index < dest.num_options; ++index)
        queue.options.emplace_back(dest.options[index].name, dest.options[index].value);
    return queue;
}

} // namespace

std::vector<CupsQueue> CupsQueue::all(const CupsConnection& connection)
{
    std::vector<CupsQueue> queues;
    if (!connection.isOpen())
        return queues;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.http(), &dests);
    for (int index = 0; index < count; ++index) {
        // Instances (lpoptions' "queue/instance") are option sets, not queues.
        if (!dests[index].instance)
            queues.push_back(queueOf(dests[index]));
    }
    // The records hold their own string copies, so the list can go.
    cupsFreeDests(count, dests);
    return queues;
}

bool CupsQueue::find(const CupsConnection& connection, const std::string& name, CupsQueue& queue)
{
    for (CupsQueue& candidate : all(connection)) {
        if (candidate.name == name) {
            // The candidate belongs to a temporary list, so it can be moved from; without a match
            // queue stays untouched.
            queue = std::move(candidate);
            return true;
        }
    }
    return false;
}
