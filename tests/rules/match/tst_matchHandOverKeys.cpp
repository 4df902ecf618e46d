/*
 * Runs the two writers of the hand-over keys against a settings file on disk and checks what the
 * keys hold afterwards. A row carries a handOverWrite, the description of one call, which run()
 * turns into writeChosenSquads or writePrepared. The test stores an earlier match if the row asks
 * for it, performs the write and compares the three keys as handOverKeys() reads them back. In the
 * refusal cases triggers make one key fail, and the keys must equal a snapshot taken before.
 */
#include "rules/match/matchHandOver.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "testEnvironment.h"

#include <QTest>

#include <memory>
#include <optional>

// The hand-over keys as the squad list and the match preparation write them into a real
// saved19.db: each write puts all of its keys or, when one of them is refused, none of them.
namespace {
const QString none = QStringLiteral("<none>");

// "team1", "team2" and "t1Tactic" as the match will read them; a key never written reads <none>.
QStringList handOverKeys()
{
    // Asks hasKey() first, so the marker does not depend on what the getter gives for a missing
    // key, and a key stored as empty text is not mistaken for one never written.
    const auto text = [](const QString &key) { return settingsStore::hasKey(key) ? settingsStore::getString(key) : none; };
    return {text(keys::team1), text(keys::team2),
            settingsStore::hasKey(keys::t1Tactic) ? QString::number(settingsStore::getInt(keys::t1Tactic)) : none};
}

// The values differ from those the rows write, the tactic 1 included, so a key that a write left
// alone can be told from one it set.
void storeEarlierMatch()
{
    settingsStore::setString(keys::team1, QStringLiteral("Last XI:70:71"));
    settingsStore::setString(keys::team2, QStringLiteral("Last Rivals:60:61"));
    settingsStore::setInt(keys::t1Tactic, 1);
}

// One write of the hand-over: the squad list's choice, or a press on the match preparation.
struct handOverWrite
{
    QString kind; // "chosen" or "prepared"
    std::optional<QString> team1;
    // Stored along with team 1 only: the row for the opponent's view has no team 1, passes 3 and
    // still finds the earlier 1.
    int tactic = 0;
    std::optional<QString> team2;

    void run() const
    {
        // Both teams are dereferenced without a check, so a "chosen" value must hold both, as
        // chosen() sees to. Any other kind goes to writePrepared, where an empty optional leaves
        // that team's key as it is.
        if (kind == QLatin1String("chosen"))
            matchHandOver::writeChosenSquads(*team1, *team2);
        else
            matchHandOver::writePrepared(team1, tactic, team2);
    }
};

handOverWrite chosen(const QString &team1, const QString &team2)
{
    return {QStringLiteral("chosen"), team1, 0, team2};
}

handOverWrite prepared(std::optional<QString> team1, int tactic, std::optional<QString> team2)
{
    return {QStringLiteral("prepared"), std::move(team1), tactic, std::move(team2)};
}
} // namespace

// Qt Test stores column values by their meta type, so the struct must be declared to it before
// addColumn and QFETCH name it. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(handOverWrite)

class tst_matchHandOverKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each row. The new-game rows depend on this,
    // since they expect no keys from the rows before them.
    void init() { m_env = std::make_unique<testEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void aWriteLeavesItsKeys_data()
    {
        QTest::addColumn<handOverWrite>("write");
        QTest::addColumn<bool>("earlierMatch"); // the keys of a match played before are stored
        QTest::addColumn<QStringList>("after"); // team1, team2, t1Tactic
        QTest::newRow("the squad list's choice: bare names, the tactic untouched")
            << chosen("Old Town", "Vale Rovers") << true << QStringList{"Old Town", "Vale Rovers", "1"};
        QTest::newRow("the squad list's choice in a new game")
            << chosen("Old Town", "Vale Rovers") << false << QStringList{"Old Town", "Vale Rovers", none};
        QTest::newRow("names holding colons are kept as given")
            << chosen("Old:Boys", "Ten:1:0") << true << QStringList{"Old:Boys", "Ten:1:0", "1"};
        QTest::newRow("the first press: team 1 with the tactic")
            << prepared("Old Town:87:83", -2, std::nullopt) << true << QStringList{"Old Town:87:83", "Last Rivals:60:61", "-2"};
        QTest::newRow("the opponent's view: team 2 alone, the tactic untouched")
            << prepared(std::nullopt, 3, "Vale Rovers:70:75") << true << QStringList{"Last XI:70:71", "Vale Rovers:70:75", "1"};
        QTest::newRow("the second press: both sides and the tactic")
            << prepared("Old Town:87:83", 0, "Vale Rovers:70:75") << true << QStringList{"Old Town:87:83", "Vale Rovers:70:75", "0"};
        QTest::newRow("the second press in a new game")
            << prepared("Old Town:87:83", 2, "Vale Rovers:70:75") << false << QStringList{"Old Town:87:83", "Vale Rovers:70:75", "2"};
    }
    void aWriteLeavesItsKeys()
    {
        QFETCH(handOverWrite, write);
        QFETCH(bool, earlierMatch);
        QFETCH(QStringList, after);
        if (earlierMatch)
            storeEarlierMatch();
        write.run();
        QCOMPARE(handOverKeys(), after);
    }

    // The file refuses one key (as a full disk refuses a page): nothing of that write is kept,
    // the keys before it included, and the caller hears of it.
    void aRefusedKeyLeavesEveryKeyAsItWas_data()
    {
        QTest::addColumn<handOverWrite>("write");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("earlierMatch");
        // The choice is tried with either team refused, so whichever key is written first, one of
        // these two rows fails after the other key has gone in.
        QTest::newRow("the choice, team 2 refused") << chosen("Old Town", "Vale Rovers") << keys::team2 << true;
        QTest::newRow("the choice, team 1 refused") << chosen("Old Town", "Vale Rovers") << keys::team1 << true;
        // With no earlier match the undoing must remove the new key altogether: team 1 has to read
        // as never written, not as an empty text.
        QTest::newRow("the choice in a new game, team 2 refused") << chosen("Old Town", "Vale Rovers") << keys::team2 << false;
        QTest::newRow("the first press, the tactic refused")
            << prepared("Old Town:87:83", -2, std::nullopt) << keys::t1Tactic << true;
        QTest::newRow("the second press, team 2 refused")
            << prepared("Old Town:87:83", 2, "Vale Rovers:70:75") << keys::team2 << true;
        QTest::newRow("the second press, the tactic refused")
            << prepared("Old Town:87:83", 2, "Vale Rovers:70:75") << keys::t1Tactic << true;
        QTest::newRow("the second press in a new game, team 2 refused")
            << prepared("Old Town:87:83", 2, "Vale Rovers:70:75") << keys::team2 << false;
    }
    void aRefusedKeyLeavesEveryKeyAsItWas()
    {
        QFETCH(handOverWrite, write);
        QFETCH(QString, refused);
        QFETCH(bool, earlierMatch);
        if (earlierMatch)
            storeEarlierMatch();
        const QStringList before = handOverKeys();
        {
            sqlConnection raw(platform::userFile(QStringLiteral("saved19.db")), sqlConnection::mode::readWrite);
            // A key that is new goes in by an insert, a stored one may be changed by an update, so
            // both are refused; NEW.key exists in either. ABORT takes back the failing statement
            // but not the earlier ones of the same transaction, so the keys already written
            // disappear only if the writer rolls back.
            for (const char *event : {"INSERT", "UPDATE"})
                raw.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON settings WHEN NEW.key = '%2' "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                             .arg(QLatin1String(event), refused));
        }
        QVERIFY_THROWS_EXCEPTION(sqlError, write.run());
        QCOMPARE(handOverKeys(), before);
    }

private:
    std::unique_ptr<testEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_matchHandOverKeys)
#include "tst_matchHandOverKeys.moc"
