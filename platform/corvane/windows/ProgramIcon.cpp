/*
 * Finds icons by id: 7 is read from ":/corvane/icons/7.svg".
 */
#include "platform/corvane/windows/ProgramIcon.h"

#include <QFile>

QIcon programIcon(unsigned long id)
{
    const QString path = QStringLiteral(":/corvane/icons/%1.svg").arg(id);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
