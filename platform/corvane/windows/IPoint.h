#pragma once
// A position in pixels.

class IPoint {
public:
    IPoint() = default;
    IPoint(long x, long y) : x_(x), y_(y) {}
    long x() const { return x_; }
    long y() const { return y_; }
    friend bool operator==(const IPoint&, const IPoint&) = default;

private:
    long x_ = 0;
    long y_ = 0;
};
