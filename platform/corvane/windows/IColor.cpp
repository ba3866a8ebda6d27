/*
 * Looks up the red, green and blue parts of a named colour.
 */
#include "platform/corvane/windows/IColor.h"

IColor::IColor(Color color)
{
    // The rows follow the order of the Color enumerators: brown, index 14, gives 128, 64, 0.
    static const unsigned char mixes[][3] = {
        {255, 255, 255}, {0, 0, 255},   {255, 0, 0},     {255, 0, 255},   {0, 255, 0}, {0, 255, 255},
        {255, 255, 0},   {0, 0, 0},     {128, 128, 128}, {0, 0, 128},     {128, 0, 0}, {128, 0, 128},
        {0, 128, 0},     {0, 128, 128}, {128, 64, 0},    {204, 204, 204},
    };
    const unsigned char* mix = mixes[color];
    red_ = mix[0];
    green_ = mix[1];
    blue_ = mix[2];
}
