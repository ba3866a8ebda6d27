#pragma once
// A colour by its red, green and blue parts (0-255).

class IColor {
public:
    IColor(unsigned char red, unsigned char green, unsigned char blue) : red_(red), green_(green), blue_(blue) {}
    unsigned char redMix() const { return red_; }
    unsigned char greenMix() const { return green_; }
    unsigned char blueMix() const { return blue_; }

private:
    unsigned char red_, green_, blue_;
};
