#pragma once
// Every wait and animation of the game is scaled by one factor: 1 in play, small in tests
// (ZEMBRA_TIME_SCALE), so a whole pack opening or match runs in a fraction of a second.
#include <QtGlobal>

class timeSource
{
public:
    [[nodiscard]] static double scale();
    static void setScale(double factor);
    // A duration of the game's seconds in real milliseconds (at least 1 when seconds > 0).
    [[nodiscard]] static int ms(double seconds);
};
