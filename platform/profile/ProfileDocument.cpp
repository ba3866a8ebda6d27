#include "platform/profile/ProfileDocument.h"

#include "platform/profile/ProfileValue.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool hasLineBreakOrNul(std::string_view name)
{
    return name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool hasOuterBlank(std::string_view name)
{
    return isBlank(name.front()) || isBlank(name.back());
}

} // namespace

bool ProfileDocument::classify(Line& line)
{
    const std::string_view t = line.text;
    std::size_t first = 0;
    while (first < t.size() && isBlank(t[first]))
        ++first;
    if (first == t.size()) {
        line.kind = Kind::Blank;
        return true;
    }
    std::size_t last = t.size() - 1;
    while (isBlank(t[last]))
        --last;

    const char c = t[first];
    if (c == ';' || c == '#') {
        line.kind = Kind::Comment;
        return true;
    }
    if (c == '[') {
        const std::size_t close = t.rfind(']', last);
        if (close == std::string_view::npos || close <= first + 1)
            return false;
        line.kind = Kind::Header;
        line.nameStart = static_cast<std::uint32_t>(first + 1);
        line.nameLength = static_cast<std::uint32_t>(close - first - 1);
        return true;
    }
    const std::size_t equals = t.find('=', first);
    if (equals == std::string_view::npos || equals == first)
        return false;
    std::size_t keyEnd = equals;
    while (isBlank(t[keyEnd - 1]))
        --keyEnd;
    std::size_t valueStart = equals + 1;
    while (valueStart < t.size() && isBlank(t[valueStart]))
        ++valueStart;
    const std::size_t valueEnd = std::max(valueStart, last + 1);
    line.kind = Kind::Key;
    line.nameStart = static_cast<std::uint32_t>(first);
    line.nameLength = static_cast<std::uint32_t>(keyEnd - first);
    line.valueStart = static_cast<std::uint32_t>(valueStart);
    line.valueLength = static_cast<std::uint32_t>(valueEnd - valueStart);
    return true;
}

std::optional<ProfileDocument> ProfileDocument::parse(std::string_view text)
{
    if (text.size() > MaxSize || std::memchr(text.data(), '\0', text.size()) != nullptr)
        return std::nullopt;

    ProfileDocument doc;
    bool endingKnown = false;
    Application* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        Line line;
        std::string_view body;
        const std::size_t newline = text.find('\n', pos);
        if (newline == std::string_view::npos) {
            body = text.substr(pos);
            pos = text.size();
        } else {
            body = text.substr(pos, newline - pos);
            pos = newline + 1;
            line.ending = Ending::Lf;
            if (body.ends_with('\r')) {
                body.remove_suffix(1);
                line.ending = Ending::CrLf;
            }
            if (!endingKnown) {
                doc.newLineEnding_ = line.ending;
                endingKnown = true;
            }
        }
        line.text.assign(body);
        if (!classify(line))
            return std::nullopt;
        const LineRef ref = doc.lines_.insert(doc.lines_.end(), std::move(line));

        if (ref->kind == Kind::Header) {
            const std::string_view name = ref->name();
            auto app = doc.applications_.find(name);
            if (app == doc.applications_.end()) {
                app = doc.applications_.emplace(std::string(name), Application()).first;
                doc.applicationOrder_.emplace_back(name);
            }
            app->second.headers.push_back(ref);
            current = &app->second;
        } else if (ref->kind == Kind::Key) {
            if (current == nullptr)
                return std::nullopt;
            current->keyLines.push_back(ref);
            const std::string_view name = ref->name();
            auto key = current->keys.find(name);
            if (key == current->keys.end())
                key = current->keys.emplace(std::string(name), std::vector<LineRef>()).first;
            key->second.push_back(ref);
        }
    }
    return doc;
}

std::string_view ProfileDocument::endingText(Ending ending)
{
    switch (ending) {
    case Ending::CrLf: return "\r\n";
    case Ending::Lf: return "\n";
    case Ending::None: break;
    }
    return "";
}

const std::string& ProfileDocument::text() const
{
    if (!text_) {
        std::size_t size = 0;
        for (const Line& line : lines_)
            size += line.text.size() + 2;
        std::string out;
        out.reserve(size);
        for (const Line& line : lines_) {
            out += line.text;
            out += endingText(line.ending);
        }
        text_ = std::move(out);
    }
    return *text_;
}

const std::string& ProfileDocument::applicationList() const
{
    if (!applicationList_) {
        std::string list;
        for (const std::string& name : applicationOrder_) {
            list += name;
            list += '\0';
        }
        list += '\0';
        applicationList_ = std::move(list);
    }
    return *applicationList_;
}

const std::string* ProfileDocument::keyList(std::string_view application) const
{
    const auto app = applications_.find(application);
    if (app == applications_.end())
        return nullptr;
    const Application& a = app->second;
    if (!a.keyList) {
        std::string list;
        for (const LineRef& line : a.keyLines) {
            const std::string_view name = line->name();
            if (a.keys.find(name)->second.front() == line) {
                list += name;
                list += '\0';
            }
        }
        list += '\0';
        a.keyList = std::move(list);
    }
    return &*a.keyList;
}

bool ProfileDocument::hasApplication(std::string_view application) const
{
    return applications_.contains(application);
}

const ProfileDocument::Line* ProfileDocument::firstKeyLine(std::string_view application, std::string_view key) const
{
    const auto app = applications_.find(application);
    if (app == applications_.end())
        return nullptr;
    const auto k = app->second.keys.find(key);
    if (k == app->second.keys.end())
        return nullptr;
    return &*k->second.front();
}

std::optional<std::size_t> ProfileDocument::valueSize(std::string_view application, std::string_view key) const
{
    const Line* line = firstKeyLine(application, key);
    if (line == nullptr)
        return std::nullopt;
    return ProfileValue::decodedSize(line->value());
}

std::optional<std::string> ProfileDocument::value(std::string_view application, std::string_view key) const
{
    const Line* line = firstKeyLine(application, key);
    if (line == nullptr)
        return std::nullopt;
    return ProfileValue::decode(line->value());
}

ProfileDocument::Line ProfileDocument::makeLine(std::string text, Kind kind)
{
    Line line;
    line.text = std::move(text);
    classify(line);
    line.kind = kind;
    return line;
}

ProfileDocument::LineRef ProfileDocument::insertAfter(LineRef position, std::string text, Kind kind)
{
    Line line = makeLine(std::move(text), kind);
    // The last line may have no end; it keeps that property when a line follows it.
    // A CR at the end of its text must not become part of the new line end.
    if (position->ending == Ending::None)
        position->ending = position->text.ends_with('\r') ? Ending::CrLf : newLineEnding_;
    else
        line.ending = newLineEnding_;
    const LineRef next = std::next(position);
    if (text_ && next == lines_.end()) {
        if (line.ending == Ending::None)
            *text_ += endingText(position->ending);
        *text_ += line.text;
        *text_ += endingText(line.ending);
    } else {
        text_.reset();
    }
    return lines_.insert(next, std::move(line));
}

ProfileDocument::LineRef ProfileDocument::append(std::string text, Kind kind)
{
    if (!lines_.empty())
        return insertAfter(std::prev(lines_.end()), std::move(text), kind);
    Line line = makeLine(std::move(text), kind);
    line.ending = newLineEnding_;
    text_.reset();
    return lines_.insert(lines_.end(), std::move(line));
}

void ProfileDocument::eraseKeyLine(Application& app, LineRef line)
{
    app.keyLines.erase(std::find(app.keyLines.begin(), app.keyLines.end(), line));
    lines_.erase(line);
    text_.reset();
}

bool ProfileDocument::setValue(std::string_view application, std::string_view key, std::string_view data)
{
    std::string encoded = ProfileValue::encode(data);
    std::string keyLine = std::string(key) + '=' + encoded;

    // Names are checked only where they go into a new line; one read from the file
    // already stands in its line.
    auto app = applications_.find(application);
    if (app == applications_.end()) {
        if (!isValidApplicationName(application) || !isValidKeyName(key))
            return false;
        if (!lines_.empty() && lines_.back().kind != Kind::Blank)
            append(std::string(), Kind::Blank);
        const LineRef header = append('[' + std::string(application) + ']', Kind::Header);
        Application& a = applications_.emplace(std::string(application), Application()).first->second;
        applicationOrder_.emplace_back(application);
        if (applicationList_) {
            applicationList_->pop_back();
            *applicationList_ += application;
            *applicationList_ += std::string_view("\0\0", 2);
        }
        a.headers.push_back(header);
        const LineRef line = append(std::move(keyLine), Kind::Key);
        a.keyLines.push_back(line);
        a.keys.emplace(std::string(key), std::vector<LineRef>{line});
        return true;
    }

    Application& a = app->second;
    const auto k = a.keys.find(key);
    if (k != a.keys.end()) {
        std::vector<LineRef>& lines = k->second;
        Line& first = *lines.front();
        text_.reset();
        first.text.resize(first.valueStart);
        first.text += encoded;
        first.valueLength = static_cast<std::uint32_t>(encoded.size());
        for (std::size_t i = 1; i < lines.size(); ++i)
            eraseKeyLine(a, lines[i]);
        lines.resize(1);
        return true;
    }

    if (!isValidKeyName(key))
        return false;
    const LineRef after = a.keyLines.empty() ? a.headers.back() : a.keyLines.back();
    const LineRef line = insertAfter(after, std::move(keyLine), Kind::Key);
    a.keyLines.push_back(line);
    a.keys.emplace(std::string(key), std::vector<LineRef>{line});
    a.keyList.reset();
    return true;
}

bool ProfileDocument::removeKey(std::string_view application, std::string_view key)
{
    const auto app = applications_.find(application);
    if (app == applications_.end())
        return false;
    Application& a = app->second;
    const auto k = a.keys.find(key);
    if (k == a.keys.end())
        return false;
    for (const LineRef& line : k->second)
        eraseKeyLine(a, line);
    a.keys.erase(k);
    a.keyList.reset();
    return true;
}

bool ProfileDocument::removeApplication(std::string_view application)
{
    const auto app = applications_.find(application);
    if (app == applications_.end())
        return false;
    text_.reset();
    for (const LineRef& header : app->second.headers) {
        LineRef line = header;
        do
            line = lines_.erase(line);
        while (line != lines_.end() && line->kind != Kind::Header);
    }
    applications_.erase(app);
    applicationOrder_.erase(std::find(applicationOrder_.begin(), applicationOrder_.end(), application));
    applicationList_.reset();
    return true;
}

bool ProfileDocument::isValidApplicationName(std::string_view name)
{
    return !name.empty() && !hasLineBreakOrNul(name) && !hasOuterBlank(name) &&
           name.find(']') == std::string_view::npos && name.front() != ';' && name.front() != '#';
}

bool ProfileDocument::isValidKeyName(std::string_view name)
{
    return !name.empty() && !hasLineBreakOrNul(name) && !hasOuterBlank(name) &&
           name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '#' &&
           name.front() != '[';
}
