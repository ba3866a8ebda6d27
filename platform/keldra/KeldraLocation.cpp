#include "platform/keldra/KeldraLocation.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(geteuid()); user && user->pw_dir)
        return user->pw_dir;
    return "/tmp";
}

}

std::string KeldraLocation::databasePath()
{
    if (const char* path = std::getenv("KELDRA_REGISTRY"); path && *path)
        return path;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/keldra/registry.db";
    return homeFolder() + "/.local/share/keldra/registry.db";
}

std::string KeldraLocation::realPath(const std::string& path)
{
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved))
        return resolved;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size())
        return path;
    if (!realpath(path.substr(0, slash).c_str(), resolved))
        return path;
    return std::string(resolved) + path.substr(slash);
}

bool KeldraLocation::makeParentFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

const std::string& KeldraLocation::loginName()
{
    static const std::string name = [] {
        if (const passwd* user = getpwuid(geteuid()); user && user->pw_name && *user->pw_name)
            return std::string(user->pw_name);
        return std::to_string(geteuid());
    }();
    return name;
}
