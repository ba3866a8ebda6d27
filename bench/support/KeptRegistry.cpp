/*
 * Points the environment at the registry's folder and makes sure a whole registry is there,
 * calling generate only when the marker is missing. The environment is set first because the
 * forked child inherits it, and the caller's own process goes on with the same settings.
 */
#include "bench/support/KeptRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

bool prepareKeptRegistry(const QString& registry, int (*generate)())
{
    const QString folder = QFileInfo(registry).path();
    QDir().mkpath(folder);
    setenv("KELDRA_REGISTRY", registry.toLocal8Bit().constData(), 1);
    setenv("NORIX_USER_PROFILE", (folder + "/user.ini").toLocal8Bit().constData(), 1);
    setenv("NORIX_SYSTEM_PROFILE", (folder + "/system.ini").toLocal8Bit().constData(), 1);
    setenv("NORIX_HELP", HELP_FILE_DIR, 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const QString ready = registry + ".complete";
    if (QFileInfo::exists(ready))
        return true;
    // No marker means an earlier run may have stopped halfway, so whatever it left is dropped, not
    // built upon.
    QFile::remove(registry);
    const pid_t child = fork();
    if (child == 0)
        std::exit(generate());
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "could not generate the registry at %s\n", registry.toLocal8Bit().constData());
        return false;
    }
    QFile(ready).open(QIODevice::WriteOnly);
    return true;
}
