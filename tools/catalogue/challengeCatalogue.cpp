/*
 * Turns a hand-written JSON catalogue and one layout file per challenge into checked rows, then
 * stores them in the SBC table. The constructor walks main categories, sub-categories and
 * challenges, and the helpers in the unnamed namespace throw at the first fault, so an object
 * exists only if the whole content passed. Rewards go through the same parser at both levels, from
 * the catalogue for a sub-category and from the layout for a challenge. Player rewards and card
 * objectives are checked against the player catalogue, which must therefore be built first.
 * Writing is a separate step that only reads the finished rows.
 */
#include "challengeCatalogue.h"

#include "playerCatalogue.h"
#include "rules/data/sqliteDb.h"
#include "rules/packs/packCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString &file, const QString &what)
{
    // The file comes first in the message, since this text is all that a caller catching the
    // exception gets to locate the fault.
    throw std::runtime_error((file + QStringLiteral(": ") + what).toStdString());
}

QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, QStringLiteral("cannot be read"));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // The parse error is tested before the document's type: a failed parse gives a null document,
    // which would otherwise be reported as "not a JSON object" without the offset.
    if (error.error != QJsonParseError::NoError)
        fail(path, QStringLiteral("not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        fail(path, QStringLiteral("not a JSON object"));
    return doc.object();
}

// An id names an icon and a layout resource: letters, digits, "_" and "-" only.
bool safeId(const QString &id)
{
    // The anchors make the whole id match, from 1 to 64 characters. Dots and slashes are refused,
    // so the constructor can append ".json" to an id and stay inside the Prefabs folder.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(id).hasMatch();
}

QString text(const QJsonObject &object, const char *key, const QString &file)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Trimming serves the test only: a text of nothing but spaces is refused, while an accepted
    // one is returned with its outer spaces kept.
    if (!value.isString() || value.toString().trimmed().isEmpty())
        fail(file, QStringLiteral("\"%1\" is missing or not a text").arg(QLatin1String(key)));
    return value.toString();
}

// The card ids of a player reward, each a class letter and a row of that class's table.
void checkPlayers(const QString &players, const playerCatalogue &catalogue, const QString &where)
{
    static const QRegularExpression cardId(QStringLiteral("^([a-z])([1-9][0-9]*)$"));
    // An empty part, as in "c66/" or "c66//c67", is kept by the split, fails the pattern and is
    // refused like an unknown card.
    for (const QString &id : players.split(QLatin1Char('/'))) {
        const QRegularExpressionMatch match = cardId.match(id);
        bool known = false;
        if (match.hasMatch()) {
            const char letter = match.captured(1).at(0).toLatin1();
            for (const catalogueClass &c : catalogue.classes())
                if (c.letter == letter)
                    known = match.captured(2).toInt() <= int(c.cards.size());
        }
        if (!known)
            fail(where, QStringLiteral("the reward card %1 is not in the player catalogue").arg(id));
    }
}

// A card objective names one player: every card whose name holds its text (both in upper case, as
// the challenge screen compares them) is that player's, in whatever class, so no namesake's card
// solves the challenge. "-1" or no text is no such objective.
void checkPlayerCard(const QJsonObject &objectives, const playerCatalogue &catalogue, const QString &where)
{
    const QJsonValue value = objectives.value(QLatin1String("playerCard"));
    if (!value.isString() || value.toString() == QLatin1String("-1"))
        return;
    const QString wanted = value.toString().toUpper();
    // Keyed by person, not by card: three cards of one player make one entry and pass, while two
    // players sharing the text make two entries and fail. emplace keeps the first card name found
    // for each person, which is the one the message shows.
    std::map<int, QString> players; // the player behind each matching card, with the card's name
    for (const catalogueClass &c : catalogue.classes())
        for (const catalogueCard &card : c.cards)
            if (card.name.toUpper().contains(wanted))
                players.emplace(card.person, card.name);
    if (players.empty())
        fail(where, QStringLiteral("the player card \"%1\" matches no card of the player catalogue").arg(wanted));
    if (players.size() > 1) {
        QStringList names;
        for (const auto &entry : players)
            names << entry.second;
        fail(where, QStringLiteral("the player card \"%1\" matches the cards of %2 players: %3")
                        .arg(wanted)
                        .arg(players.size())
                        .arg(names.join(QStringLiteral(", "))));
    }
}

// A reward as the three columns of its row; a missing kind stays NULL.
void readRewards(const QJsonObject &rewards, const playerCatalogue &catalogue, const QString &where,
                 challengeRow &row)
{
    static const QStringList kinds{QStringLiteral("players"), QStringLiteral("coins"), QStringLiteral("packs")};
    // All keys are checked before any is read, so a misspelt kind such as "coin" stops the run
    // instead of leaving its column NULL unnoticed.
    for (auto it = rewards.begin(); it != rewards.end(); ++it) {
        if (!kinds.contains(it.key()))
            fail(where, QStringLiteral("unknown reward kind \"%1\"").arg(it.key()));
        if (!it.value().isString() || it.value().toString().isEmpty())
            fail(where, QStringLiteral("the reward \"%1\" is not a reward list").arg(it.key()));
    }
    if (rewards.contains(QLatin1String("players"))) {
        row.rewardPlayers = rewards.value(QLatin1String("players")).toString();
        checkPlayers(*row.rewardPlayers, catalogue, where);
    }
    if (rewards.contains(QLatin1String("coins"))) {
        row.rewardCoins = rewards.value(QLatin1String("coins")).toString();
        // One to nine digits without a leading zero, so the amount lies between 1 and 999999999
        // and fits a 32-bit int.
        static const QRegularExpression amount(QStringLiteral("^[1-9][0-9]{0,8}$"));
        if (!amount.match(*row.rewardCoins).hasMatch())
            fail(where, QStringLiteral("the coins %1 are not a whole number").arg(*row.rewardCoins));
    }
    if (rewards.contains(QLatin1String("packs"))) {
        row.rewardPack = rewards.value(QLatin1String("packs")).toString();
        // the lists name one pack entry per row: "pack:count"
        static const QRegularExpression entry(QStringLiteral("^([0-9]+):([1-9][0-9]?)$"));
        // For "102:1" the first group is "102", the pack looked up, and the count 1 may go up to
        // 99. A list such as "103:1/3:1" does not match, because only one entry is allowed here.
        const QRegularExpressionMatch match = entry.match(*row.rewardPack);
        if (!match.hasMatch() || !packCatalogue::isPack(match.captured(1)))
            fail(where, QStringLiteral("the pack reward %1 is not one entry of a known pack").arg(*row.rewardPack));
    }
}

} // namespace

challengeCatalogue::challengeCatalogue(const QString &contentDir, const playerCatalogue &players)
{
    const QString folder = QDir(contentDir).filePath(QStringLiteral("Sbc"));
    const QString cataloguePath = QDir(folder).filePath(QStringLiteral("catalogue.json"));
    const QString prefabs = QDir(folder).filePath(QStringLiteral("Prefabs"));
    const QJsonObject root = readObject(cataloguePath);

    std::vector<challengeRow> mains, subs, challenges;
    // One set for all three levels, because their rows share the id column of one table: a
    // challenge may not reuse the id of a category either.
    QSet<QString> ids;
    auto newId = [&](const QJsonObject &entry) {
        const QString id = text(entry, "id", cataloguePath);
        if (!safeId(id))
            fail(cataloguePath, QStringLiteral("the id \"%1\" cannot name a resource").arg(id));
        if (ids.contains(id))
            fail(cataloguePath, QStringLiteral("the id %1 is used twice").arg(id));
        ids.insert(id);
        return id;
    };

    const QJsonValue mainList = root.value(QLatin1String("mainCategories"));
    if (!mainList.isArray() || mainList.toArray().isEmpty())
        fail(cataloguePath, QStringLiteral("\"mainCategories\" is missing or empty"));
    for (const QJsonValue &mainValue : mainList.toArray()) {
        // A list entry that is not an object becomes an empty one here, and newId then refuses it
        // for its missing id.
        const QJsonObject main = mainValue.toObject();
        challengeRow mainRow;
        mainRow.id = newId(main);
        mainRow.name = text(main, "name", cataloguePath);
        mainRow.description = text(main, "description", cataloguePath);
        // Copied, not moved: mainRow.id is still needed below as the category of each
        // sub-category. The same holds for subRow and its challenges.
        mains.push_back(mainRow);

        // a main category without sub-categories is listed as coming soon
        for (const QJsonValue &subValue : main.value(QLatin1String("subCategories")).toArray()) {
            const QJsonObject sub = subValue.toObject();
            challengeRow subRow;
            subRow.id = newId(sub);
            subRow.name = text(sub, "name", cataloguePath);
            subRow.description = text(sub, "description", cataloguePath);
            subRow.category = mainRow.id;
            // One file holds the rewards of many sub-categories, so the id is added to the place
            // named in a message, as in "catalogue.json (sub1)". Without a "rewards" entry the
            // object is empty and the three columns stay NULL.
            readRewards(sub.value(QLatin1String("rewards")).toObject(), players,
                        cataloguePath + QStringLiteral(" (") + subRow.id + QLatin1Char(')'), subRow);
            subs.push_back(subRow);

            for (const QJsonValue &challengeValue : sub.value(QLatin1String("challenges")).toArray()) {
                const QJsonObject challenge = challengeValue.toObject();
                challengeRow row;
                row.id = newId(challenge);
                row.name = text(challenge, "name", cataloguePath);
                row.description = text(challenge, "description", cataloguePath);
                row.subCategory = subRow.id;
                const QString layoutPath = QDir(prefabs).filePath(row.id + QStringLiteral(".json"));
                // Tested before reading, so that a forgotten layout is reported with its challenge
                // and not just as a file that cannot be read.
                if (!QFileInfo::exists(layoutPath))
                    fail(layoutPath, QStringLiteral("missing: the challenge %1 has no layout").arg(row.id));
                const QJsonObject layout = readObject(layoutPath);
                if (!layout.value(QLatin1String("slots")).isArray())
                    fail(layoutPath, QStringLiteral("has no slots"));
                readRewards(layout.value(QLatin1String("rewards")).toObject(), players, layoutPath, row);
                checkPlayerCard(layout.value(QLatin1String("objectives")).toObject(), players, layoutPath);
                challenges.push_back(row);
            }
        }
    }

    // every layout belongs to a listed challenge
    const QStringList layouts = QDir(prefabs).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &file : layouts) {
        // The filter lets through only names ending in ".json", so cutting five characters leaves
        // the id: "sbc1.json" gives "sbc1".
        const QString id = file.chopped(5);
        const bool listed = std::any_of(challenges.cbegin(), challenges.cend(),
                                        [&](const challengeRow &row) { return row.id == id; });
        if (!listed)
            fail(QDir(prefabs).filePath(file), QStringLiteral("no challenge of the catalogue has this layout"));
    }

    // main categories first, then the sub-categories, then the challenges, each in catalogue order
    m_rows = std::move(mains);
    m_rows.insert(m_rows.end(), subs.begin(), subs.end());
    m_rows.insert(m_rows.end(), challenges.begin(), challenges.end());
}

void challengeCatalogue::write(sqlConnection &db) const
{
    // A plain CREATE TABLE fails if SBC already exists, so this runs once per database. A row's
    // level shows in two columns: Category is set for a sub-category, SubCategory for a challenge,
    // and both are NULL for a main category.
    db.exec(QStringLiteral("CREATE TABLE SBC (id TEXT, name TEXT, description TEXT, Category TEXT, SubCategory TEXT, "
                           "rewardPlayers TEXT, rewardCoins TEXT, rewardPack TEXT)"));
    sqlStatement insert(db, QStringLiteral("INSERT INTO SBC VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    // NULL is bound explicitly because SQLite keeps bound values over a reset: a row without coins
    // could otherwise take the coins of the row before it.
    auto bindOptional = [&insert](int index, const std::optional<QString> &value) {
        if (value)
            insert.bind(index, *value);
        else
            insert.bindNull(index);
    };
    for (const challengeRow &row : m_rows) {
        insert.bind(1, row.id).bind(2, row.name).bind(3, row.description);
        bindOptional(4, row.category);
        bindOptional(5, row.subCategory);
        bindOptional(6, row.rewardPlayers);
        bindOptional(7, row.rewardCoins);
        bindOptional(8, row.rewardPack);
        insert.run();
        // SQLite accepts new values for a statement that has run only after a reset, so this must
        // come before the next row is bound.
        insert.reset();
    }
    // The indexes come after the rows, so each is built once over the full table instead of being
    // updated at every insert.
    db.exec(QStringLiteral("CREATE INDEX SBC_id ON SBC (id);\n"
                           "CREATE INDEX SBC_category ON SBC (Category);\n"
                           "CREATE INDEX SBC_subcategory ON SBC (SubCategory);\n"));
}
