#include "rules/packs/packOdds.h"

#include "rules/packs/packCatalogue.h"
#include "rules/data/playerController.h"

QList<classChance> packOdds::oddsOf(const QString &packId)
{
    const packCatalogue::oddsTable table = packCatalogue::tableOf(packId);
    if (table == packCatalogue::oddsTable::none)
        return {};

    // packQualitySelect draws A and B from 0..1699 and K from 0..2, and keeps A when K is 1, B
    // otherwise. Walk every K with every value of the draw it keeps; the other draw is free and
    // adds the same factor to every outcome, so it cancels out of the chances.
    constexpr qint64 kValues = 3;
    const qint64 outcomes = kValues * packCatalogue::oddsRange;
    QList<classChance> chances;
    for (const oddsRow &row : packCatalogue::oddsRows(table)) {
        classChance chance;
        chance.letter = row.letter;
        chance.className = playerController::getClassList(QString(QLatin1Char(row.letter)));
        chance.outOf = outcomes;
        chances << chance;
    }
    for (int k = 0; k < kValues; ++k) {
        for (int kept = 0; kept < packCatalogue::oddsRange; ++kept) {
            const char letter = packCatalogue::classForDraw(table, kept);
            for (classChance &chance : chances)
                if (chance.letter == letter) {
                    ++chance.ways;
                    break;
                }
        }
    }
    // a row hidden under an earlier one gives nothing: leave it out
    chances.removeIf([](const classChance &c) { return c.ways == 0; });
    return chances;
}

QString packOdds::guaranteedLine(const QString &packId)
{
    const QString minRating = packCatalogue::packMinRating(packId);
    if (minRating == QLatin1String("0"))
        return QString();
    const QString forced = packCatalogue::overridePackQuality(packId);
    const QString kind = forced.isEmpty() ? QString() : playerController::getClassList(forced) + QLatin1Char(' ');
    return QStringLiteral("1 %1card rated %2+ guaranteed").arg(kind, minRating);
}

QString packOdds::percentText(double probability)
{
    const double percent = probability * 100.0;
    if (percent > 0.0 && percent < 0.05)
        return QStringLiteral("<0.1%");
    return QString::number(percent, 'f', 1) + QLatin1Char('%');
}
