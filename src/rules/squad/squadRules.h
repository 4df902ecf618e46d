#pragma once
// The squad rating and the gauges that show the rating and the chemistry.
#include <QList>
#include <QString>
#include <QStringList>

class squadRules
{
public:
    // Round to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    [[nodiscard]] static float roundHalfEven(float value);

    // The squad rating from the ratings of the filled slots, in single precision:
    // T = sum, A = T / 11 (always eleven, however many are filled), E = the excess of every
    // rating strictly above A, S = round(E + T), R = round(S / 11).
    [[nodiscard]] static int squadRating(const QList<int> &ratings);
    // What the rating gauge shows: ratingOverride when it is not 0, else the rating computed from
    // the slots' rating texts (an empty text is an empty slot and does not count).
    [[nodiscard]] static int setRating(int ratingOverride, const QStringList &slotRatings);

    // Gauge colour by HTML colour name: "green" from 80, "orange" from 50, "red" below.
    [[nodiscard]] static QString gaugeColour(int value);
    // The same colour as its CSS value (#008000, #FFA500, #FF0000).
    [[nodiscard]] static QString gaugeColourCode(int value);
    // How far the fill bar is filled: value / 100, kept within 0..1.
    [[nodiscard]] static double gaugeFill(int value);

    // Why a squad cannot be saved, as the toast tells it: "FAILED: Empty squad!" when every slot
    // is empty (checked first), "FAILED: Invalid name!" for an empty or blank-only name; the
    // empty text when it can be saved.
    [[nodiscard]] static QString saveSquadProblem(const QStringList &playerIds, const QString &squadName);
    // Whether saving under squadName would replace another of the saved squads: a name taken by a
    // saved squad other than the one being edited (editedName, empty for a new squad). Names
    // compare as whole texts, as the save replaces them.
    [[nodiscard]] static bool replacesAnotherSquad(const QString &squadName, const QString &editedName,
                                                   const QStringList &savedNames);
};
