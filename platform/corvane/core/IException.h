#pragma once
// The class library's exception: a text, and whether the failed action may be retried.

#include "platform/corvane/core/IString.h"

#include <exception>

class IException : public std::exception {
public:
    explicit IException(IString text, bool recoverable = false) : text_(std::move(text)), recoverable_(recoverable) {}

    const IString& text() const { return text_; }
    bool isRecoverable() const { return recoverable_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    IString text_;
    bool recoverable_;
};
