/*
 * Turns card ids and class letters into catalogue rows and figures. The first letter of an id
 * picks the class table through cardClassTable, and the rest is the row id in that table. A loaded
 * row is read as a playerRow, whose text entries become numbers only when the worth is computed.
 */
#include "rules/data/playerController.h"

#include "rules/data/playerRow.h"

#include "rules/data/cardClasses.h"
#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/randomSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

QStringList playerController::getAllClasses()
{
    QStringList letters;
    letters.reserve(qsizetype(cardClassTable.size()));
    for (const cardClass &c : cardClassTable)
        letters << QString(QLatin1Char(c.letter));
    return letters;
}

QString playerController::getClassList(const QString &myClass)
{
    if (myClass.size() == 1) {
        for (const cardClass &c : cardClassTable)
            if (myClass.at(0) == QLatin1Char(c.letter))
                return QString::fromLatin1(c.table.data(), qsizetype(c.table.size()));
    }
    qCWarning(lcData) << "wrong value!!!" << myClass;
    return QString();
}

int playerController::getClassMax(const QString &myClass)
{
    try {
        dbAccess db;
        db.OpenDB(dbAccess::playersFile());
        const int count = db.getPlayerCountFull(getClassList(myClass));
        db.CloseDB();
        return count;
    } catch (const sqlError &e) {
        // The caller gets 0 instead of an exception, and only the log tells why the count failed.
        qCWarning(lcData) << e.text();
        return 0;
    }
}

int playerController::getClassStart(const QString &myClass, bool rOverride)
{
    // range(0, 100) gives 0 to 99, so 67 of 100 values start at 20. The draw comes last in the
    // condition: other classes use up no random number, which keeps seeded sequences as they are.
    if (myClass == QLatin1String("r") && rOverride && randomSource::instance().range(0, 100) < 67)
        return 20;
    return 1;
}

queryResult playerController::loadPlayer(const QString &playerId)
{
    // "r1234" looks for id 1234 in the table of letter r. There is no catch here, so an sqlError
    // from dbAccess reaches the caller, unlike in getClassMax.
    const QString table = getClassList(playerId.left(1));
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    queryResult rows = db.SingleSelectWhere(table, QStringLiteral("*"), QStringLiteral("id"), QStringLiteral("="),
                                            playerId.mid(1));
    db.CloseDB();
    return rows;
}

QString playerController::getPlayerName(const QString &playerId)
{
    const queryResult rows = loadPlayer(playerId);
    return rows.empty() ? QString() : playerRow::fromRow(rows.front()).name;
}

int playerController::getCardWorth(const queryResult &result)
{
    if (result.empty()) {
        qCWarning(lcData) << "Error, wrong arrayList?";
        return 0;
    }
    return getCardWorth(result.front());
}

int playerController::getCardWorth(const dbRow &row)
{
    const playerRow player = playerRow::fromRow(row);
    const int rating = player.rating.toInt();
    // wide enough for any figures a damaged row may hold; the worth saturates at the ends of int
    qint64 sum = rating;
    for (const QString &stat : player.stats)
        sum += stat.toInt();

    // The tiers are 91 and up times 12, 88 to 90 times 8, 86 and 87 times 6, 83 to 85 times 4, and
    // below 83 times 2. A rating of 84 with six stats of 80 sums to 564 and becomes 2256; a class
    // worth of 0.5 then makes it 3384.
    if (rating > 90)
        sum *= 12;
    else if (rating > 87)
        sum *= 8;
    else if (rating > 85)
        sum *= 6;
    else if (rating < 83)
        sum *= 2;
    else
        sum *= 4;

    // Text that does not parse gives 0 and so a factor of 1, but the text "nan" does parse, hence
    // the test below.
    float f = player.classWorth.toFloat() + 1.0f;
    if (std::isnan(f))
        f = 1.0f; // a class worth that is no number counts as none
    // Converting a double outside the range of int is undefined in C++, so the clamp has to come
    // before the cast.
    const auto saturated = [](double value) {
        return int(std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
    };
    if (f > 5.0f)
        return saturated(double(sum * 5));
    const float product = f * float(sum);
    // nearbyint rounds half to even under the default rounding mode
    return saturated(std::nearbyint(double(product)));
}
