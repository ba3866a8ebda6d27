#pragma once
// A rectangle: its position and size in pixels. The empty rectangle lets a window
// take the size its layout gives it.

#include "platform/corvane/windows/IPoint.h"
#include "platform/corvane/windows/ISize.h"

class IRectangle {
public:
    IRectangle() = default;
    IRectangle(const IPoint& position, const ISize& size) : position_(position), size_(size) {}

    const IPoint& position() const { return position_; }
    const ISize& size() const { return size_; }
    long width() const { return size_.width(); }
    long height() const { return size_.height(); }
    bool isEmpty() const { return size_.width() <= 0 || size_.height() <= 0; }

private:
    IPoint position_;
    ISize size_;
};
