#pragma once
// The text of one profile (INI file), parsed into applications and keys, and edited
// in place so that what an edit does not touch stays byte for byte.
//
// Lines: "[name]" opens application name (the text between the first "[" and the
// last "]" of the line without its blanks at either end); "key=value" is a key of the
// current application (key: the text before the first "=", value: the rest, both
// without blanks and tabs at either end); a first non-blank ";" or "#" makes a
// comment; blank lines are blank. Lines end in LF or CR LF; the last may have no end.
//
// A text is not a profile when it has any other line, a key before the first
// application, an empty application or key name (the NUL-ended name lists could not
// show them), a NUL byte, or more than MaxSize bytes.
//
// Sections of one name are one application; a key that stands more than once is read
// from its first line. Names compare exactly. Values are read and written as
// ProfileValue describes.
//
// Edits: a changed value keeps its line's key text and spacing before the value and
// removes the key's other lines; a new key goes after the last key line of its
// application (after its last header when it has none); a new application goes at
// the end, after a blank line; deleting an application removes each of its headers
// and every line up to the next header. New lines end as the first line of the text that
// has an end does (LF when none has).
//
// The document is a value that moves but does not copy; it does no I/O. It keeps the
// text it last produced and extends it when an edit only adds lines at the end (a
// new application, or a key of the last one), so that storing after such an edit
// costs no walk over the lines.

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProfileDocument {
public:
    static constexpr std::size_t MaxSize = 64u * 1024u * 1024u;

    ProfileDocument() = default;
    ProfileDocument(ProfileDocument&&) = default;
    ProfileDocument& operator=(ProfileDocument&&) = default;
    ProfileDocument(const ProfileDocument&) = delete;
    ProfileDocument& operator=(const ProfileDocument&) = delete;

    // The document of text; nothing when the text is not a profile.
    static std::optional<ProfileDocument> parse(std::string_view text);

    // The whole text, as it would be stored.
    const std::string& text() const;

    // The application names in file order, each followed by a NUL, then one more NUL.
    const std::string& applicationList() const;

    // The key names of an application in the same form (a single NUL when it has no
    // keys); null when there is no such application.
    const std::string* keyList(std::string_view application) const;

    bool hasApplication(std::string_view application) const;

    // The size of a key's data; nothing when there is no such key.
    std::optional<std::size_t> valueSize(std::string_view application, std::string_view key) const;

    // A key's data; nothing when there is no such key.
    std::optional<std::string> value(std::string_view application, std::string_view key) const;

    // Sets a key, creating its application. False, with nothing changed, when a new
    // key's or a new application's name cannot stand in a line.
    bool setValue(std::string_view application, std::string_view key, std::string_view data);

    // False, with nothing changed, when there is no such key or application.
    bool removeKey(std::string_view application, std::string_view key);
    bool removeApplication(std::string_view application);

    // Whether a name reads back as itself from a header or a key line.
    static bool isValidApplicationName(std::string_view name);
    static bool isValidKeyName(std::string_view name);

private:
    enum class Ending : std::uint8_t { None, Lf, CrLf };
    enum class Kind : std::uint8_t { Blank, Comment, Header, Key };

    struct Line {
        std::string text; // without its line end
        Ending ending = Ending::None;
        Kind kind = Kind::Blank;
        std::uint32_t nameStart = 0; // application or key name
        std::uint32_t nameLength = 0;
        std::uint32_t valueStart = 0;
        std::uint32_t valueLength = 0;

        std::string_view name() const { return std::string_view(text).substr(nameStart, nameLength); }
        std::string_view value() const { return std::string_view(text).substr(valueStart, valueLength); }
    };
    using LineList = std::list<Line>;
    using LineRef = LineList::iterator;

    struct Application {
        std::vector<LineRef> headers;                                  // file order
        std::vector<LineRef> keyLines;                                 // every key line, file order
        std::map<std::string, std::vector<LineRef>, std::less<>> keys; // each key's lines
        mutable std::optional<std::string> keyList;
    };

    static bool classify(Line& line);
    const Line* firstKeyLine(std::string_view application, std::string_view key) const;
    LineRef insertAfter(LineRef position, std::string text, Kind kind);
    LineRef append(std::string text, Kind kind);
    static Line makeLine(std::string text, Kind kind);
    static std::string_view endingText(Ending ending);
    void eraseKeyLine(Application& app, LineRef line);

    LineList lines_;
    std::map<std::string, Application, std::less<>> applications_;
    std::vector<std::string> applicationOrder_;
    mutable std::optional<std::string> applicationList_;
    mutable std::optional<std::string> text_;
    Ending newLineEnding_ = Ending::Lf;
};
