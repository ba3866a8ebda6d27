#pragma once
// A byte string of the class library. Texts are byte strings (UTF-8 where they are
// shown); an IString may hold any bytes, NUL included.
// Positions are 1-based as in the rest of the class library; 0 means "not found".

#include <cstddef>
#include <string>
#include <string_view>

class IString {
public:
    IString() = default;
    IString(const char* text) : text_(text ? text : "") {}
    IString(const char* data, std::size_t length) : text_(data, length) {}
    IString(std::string text) : text_(std::move(text)) {}
    IString(std::string_view text) : text_(text) {}

    std::size_t length() const { return text_.size(); }
    std::size_t size() const { return text_.size(); }
    bool isEmpty() const { return text_.empty(); }

    // The text with a terminating NUL, valid until the string changes.
    const char* c_str() const { return text_.c_str(); }
    operator const char*() const { return text_.c_str(); }
    const std::string& text() const { return text_; }
    std::string_view view() const { return text_; }

    // 1-based; 0 when absent.
    std::size_t indexOf(char ch, std::size_t startPos = 1) const;
    std::size_t indexOf(std::string_view part, std::size_t startPos = 1) const;
    std::size_t lastIndexOf(char ch) const;

    // length characters from startPos (1-based); to the end when length is npos.
    IString subString(std::size_t startPos, std::size_t length = std::string::npos) const;

    // Equal, or matching with "*" for any run of characters and "?" for one character.
    bool matchesWildcard(std::string_view pattern) const;

    IString& operator+=(const IString& other)
    {
        text_ += other.text_;
        return *this;
    }
    IString& operator+=(const char* other)
    {
        text_ += other ? other : "";
        return *this;
    }
    IString& operator+=(char ch)
    {
        text_ += ch;
        return *this;
    }

    friend IString operator+(IString left, const IString& right) { return left += right; }
    friend IString operator+(IString left, const char* right) { return left += right; }
    friend IString operator+(const char* left, const IString& right) { return IString(left) += right; }

    friend bool operator==(const IString& a, const IString& b) { return a.text_ == b.text_; }
    friend bool operator==(const IString& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend auto operator<=>(const IString& a, const IString& b) { return a.text_ <=> b.text_; }

private:
    std::string text_;
};
