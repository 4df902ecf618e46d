#pragma once
// One side as the match preparation shows it and hands it over: the squad record (its formation
// and the eleven ids in slot order) and the figures its gauges show. The stored rating and
// chemistry stand when they are not 0; a 0 is worked out from the squad's own cards on its own
// formation, the way the squad editor works them out (the chemistry capped at 100 as the gauge
// shows it). The match takes these same figures, so what the player saw is what is played.
#include <QString>
#include <QStringList>

#include <optional>

struct preMatchSquad
{
    QString name;
    QString formation;
    QStringList players;       // eleven ids in slot order, empty texts for empty slots
    int storedRating = 0;      // as the record holds them (0 when empty or not a number)
    int storedChemistry = 0;
    int rating = 0;            // what the gauges show
    int chemistry = 0;

    // The player's squad (savedSquads of saved19.db) or a preset opponent (preSavedSquads of
    // info19.db) of that name, with its formation under root. Nothing (and a line in the
    // developer log) when there is no such squad or its formation cannot be read.
    [[nodiscard]] static std::optional<preMatchSquad> load(const QString &squadName, bool isPreset,
                                                           const QString &root = QStringLiteral(":/"));

    // The squad a hand-over text names: the squad list writes the bare name, a text read again
    // carries the figures after it. A squad whose whole name is the text comes first, so that a
    // bare name that merely ends in two numbers ("Ten:1:0") is not cut short; otherwise the name
    // before the figures.
    [[nodiscard]] static std::optional<preMatchSquad> fromHandOver(const QString &text, bool isPreset,
                                                                   const QString &root = QStringLiteral(":/"));

private:
    [[nodiscard]] static std::optional<preMatchSquad> read(const QString &squadName, bool isPreset, const QString &root,
                                                           bool tellMissing);
};
