#pragma once
// A help file: panels addressed by id, each with a title and plain-text body.
//
// Format: a line ".panel ID TITLE" starts a panel; the lines after it, up to the
// next ".panel", are its body; blank lines separate paragraphs. Lines before the
// first panel and lines starting with "#" are comments.

#include <QString>

#include <map>
#include <optional>

struct HelpPanel {
    QString title;
    QString body;
};

class HelpFile {
public:
    // The panels of the file at path; nothing when it cannot be read or holds none.
    static std::optional<HelpFile> load(const QString& path);

    const HelpPanel* panel(unsigned long id) const;
    const std::map<unsigned long, HelpPanel>& panels() const { return panels_; }
    // Adds the panels of other; a panel of other replaces one with the same id.
    void merge(const HelpFile& other);

private:
    std::map<unsigned long, HelpPanel> panels_;
};
