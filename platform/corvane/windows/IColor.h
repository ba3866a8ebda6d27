#pragma once
// A colour by its red, green and blue parts (0-255), or by the index of one of the
// class library's sixteen named colours.

class IColor {
public:
    enum Color {
        white,
        blue,
        red,
        pink,
        green,
        cyan,
        yellow,
        black,
        darkGray,
        darkBlue,
        darkRed,
        darkPink,
        darkGreen,
        darkCyan,
        brown,
        paleGray, // 15: the background of read-only fields in dialogs
    };

    IColor(unsigned char red, unsigned char green, unsigned char blue) : red_(red), green_(green), blue_(blue) {}
    explicit IColor(Color color);
    unsigned char redMix() const { return red_; }
    unsigned char greenMix() const { return green_; }
    unsigned char blueMix() const { return blue_; }
    friend bool operator==(const IColor&, const IColor&) = default;

private:
    unsigned char red_, green_, blue_;
};
