#pragma once
// Where the registry lives and whose HKEY_CURRENT_USER it is.

#include <string>

class KeldraLocation {
public:
    // $KELDRA_REGISTRY, else $XDG_DATA_HOME/keldra/registry.db, else
    // ~/.local/share/keldra/registry.db. Read each time: a connection follows a change
    // of the environment at its next transaction.
    static std::string databasePath();

    // path with symbolic links, "." and ".." resolved, so that two paths to one file
    // give one name. A file not made yet is named in its folder's real path; path as it
    // is when not even the folder is there.
    static std::string realPath(const std::string& path);

    // Creates the folders above path; false when one cannot be made.
    static bool makeParentFolders(const std::string& path);

    // The login name of the effective user: the key below HKEY_USERS that
    // HKEY_CURRENT_USER shows.
    static const std::string& loginName();
};
