#pragma once
// The 21 card classes in the order the game lists them: the letter that starts every player id,
// and the name of the class's table in players19.db (also the name shown to the player).
#include <array>
#include <string_view>

struct cardClass
{
    char letter;
    std::string_view table;
};

inline constexpr std::array<cardClass, 21> cardClassTable{{
    {'n', "COMMON"},
    {'r', "RARE"},
    {'i', "INFORM"},
    {'y', "TOTY"},
    {'g', "TOTS"},
    {'x', "FUTURE STARS"},
    {'z', "HEADLINERS"},
    {'a', "CARNIBALL"},
    {'u', "UCL"},
    {'v', "UCL - Live"},
    {'t', "UCL - TOTT"},
    {'d', "LUP - BIRTHDAY"},
    {'o', "OTW"},
    {'s', "SCREAM"},
    {'p', "POTM - Premier League"},
    {'b', "POTM - Bundesliga"},
    {'c', "SBC"},
    {'h', "LUPMAS"},
    {'f', "FLASHBACK"},
    {'l', "ICON"},
    {'e', "ICON - MOMENT"},
}};
