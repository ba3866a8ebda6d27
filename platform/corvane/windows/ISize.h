#pragma once
// A width and a height in pixels.

class ISize {
public:
    ISize() = default;
    ISize(long width, long height) : width_(width), height_(height) {}
    long width() const { return width_; }
    long height() const { return height_; }
    friend bool operator==(const ISize&, const ISize&) = default;

private:
    long width_ = 0;
    long height_ = 0;
};
