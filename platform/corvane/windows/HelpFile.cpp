/*
 * Reads help text line by line into a map of panels, and can lay one file's panels over another's.
 * load adds each body line to the panel opened last and trims the bodies once all lines are in.
 */
#include "platform/corvane/windows/HelpFile.h"

#include <QFile>
#include <QStringList>

std::optional<HelpFile> HelpFile::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    HelpFile help;
    HelpPanel* current = nullptr;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(QLatin1String(".panel "))) {
            // ".panel 12 Saving files" leaves "12 Saving files", so the id is 12 and the title
            // "Saving files"; without a blank the title is empty.
            const QString rest = line.mid(7).trimmed();
            const qsizetype blank = rest.indexOf(u' ');
            bool ok = false;
            const unsigned long id = rest.left(blank < 0 ? rest.size() : blank).toULong(&ok);
            // After an unreadable id no panel is open, so the lines that follow are dropped
            // instead of joining the previous panel.
            current = nullptr;
            if (ok) {
                // Map elements keep their address when others are added, so current stays valid. A
                // repeated id starts the panel over.
                current = &help.panels_[id];
                *current = HelpPanel{blank < 0 ? QString() : rest.mid(blank + 1).trimmed(), QString()};
            }
            continue;
        }
        if (current)
            current->body += line + u'\n';
    }
    if (help.panels_.empty())
        return std::nullopt;
    for (auto& [id, panel] : help.panels_)
        panel.body = panel.body.trimmed();
    return help;
}

const HelpPanel* HelpFile::panel(unsigned long id) const
{
    auto found = panels_.find(id);
    return found == panels_.end() ? nullptr : &found->second;
}

void HelpFile::merge(const HelpFile& other)
{
    for (const auto& [id, panel] : other.panels_)
        panels_.insert_or_assign(id, panel);
}
