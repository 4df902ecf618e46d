#pragma once
// The odds tables as the game's design lists them: for each class letter the inclusive range of
// draw values (0..1699) that gives it, or none. The tests hold their own copy so that a wrong
// bound in the game's tables shows up.
#include <QList>
#include <QMap>
#include <QString>

struct oddsRange
{
    char letter;
    int low;
    int high;
};

inline QMap<QString, QList<oddsRange>> designedOdds()
{
    return {
        {"standard", {{'l', 0, 6},     {'e', 7, 12},     {'i', 13, 36},    {'u', 37, 46},   {'o', 47, 56},
                      {'s', 57, 61},   {'v', 62, 66},    {'t', 67, 76},    {'h', 77, 81},   {'y', 82, 86},
                      {'x', 87, 91},   {'z', 92, 96},    {'a', 97, 106},   {'d', 107, 116}, {'g', 117, 121},
                      {'r', 122, 1080}, {'n', 1081, 1699}}},
        {"tots", {{'e', 0, 8},      {'i', 9, 24},     {'u', 25, 40},  {'o', 41, 50},   {'s', 51, 55},
                  {'v', 56, 60},    {'t', 61, 70},    {'h', 71, 75},  {'y', 76, 80},   {'x', 81, 85},
                  {'z', 86, 90},    {'a', 91, 95},    {'d', 96, 100}, {'g', 101, 121}, {'r', 122, 1080},
                  {'n', 1081, 1699}}},
        {"totw", {{'l', 0, 3},     {'e', 4, 6},      {'i', 7, 45},     {'u', 46, 50},   {'o', 51, 60},
                  {'s', 61, 65},   {'v', 66, 70},    {'t', 71, 80},    {'h', 81, 85},   {'y', 86, 90},
                  {'x', 91, 95},   {'z', 96, 101},   {'a', 102, 107},  {'d', 108, 113}, {'g', 114, 120},
                  {'r', 121, 1080}, {'n', 1081, 1699}}},
        {"icon", {{'l', 0, 10},    {'e', 11, 30},    {'i', 31, 42},    {'u', 43, 50},   {'o', 51, 60},
                  {'s', 61, 65},   {'v', 66, 70},    {'t', 71, 80},    {'h', 81, 85},   {'y', 86, 90},
                  {'x', 91, 95},   {'z', 96, 100},   {'a', 101, 107},  {'d', 108, 113}, {'g', 114, 120},
                  {'r', 121, 1080}, {'n', 1081, 1699}}},
        {"special", {{'l', 0, 17},    {'e', 18, 35},    {'i', 36, 70},    {'u', 71, 100},  {'o', 101, 130},
                     {'s', 131, 160}, {'v', 161, 190},  {'t', 191, 220},  {'h', 221, 250}, {'y', 251, 290},
                     {'x', 291, 330}, {'z', 331, 370},  {'a', 371, 420},  {'d', 421, 480}, {'g', 481, 530},
                     {'r', 531, 1600}, {'n', 1601, 1699}}},
    };
}

// A pack that draws from each table.
inline QString packOfTable(const QString &table)
{
    static const QMap<QString, QString> packs{
        {"standard", "1"}, {"tots", "2"}, {"totw", "3"}, {"icon", "4"}, {"special", "7"}};
    return packs.value(table);
}
