// The daily gift's rules: which calendar day a date gives after the last gift (by the real gap in
// days, and by the days of the year for a state kept before the date was), the order in which the
// home screen waits, stops or gives, the seven designed gifts, and the grant that writes the gift
// and its three keys in one transaction on a real saved19.db.
#include "rules/rewards/rewardList.h"
#include "rules/data/cardClasses.h"
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/home/dailyGift.h"
#include "testEnvironment.h"
#include "dailyGiftFixture.h"
#include "savedCollection.h"

#include <QRegularExpression>
#include <QTest>
#include <map>

Q_DECLARE_METATYPE(dailyGift::step)

namespace {
using savedFiles::collection;

// Stores a gift state as the game keeps it; a null date leaves "giftDate" unwritten (an old save).
void store(int giftDay, int currentGiftDay, const QDate &giftDate)
{
    if (giftDay != -1)
        settingsStore::setInt(keys::giftDay, giftDay);
    if (currentGiftDay != -1)
        settingsStore::setInt(keys::currentGiftDay, currentGiftDay);
    if (giftDate.isValid())
        settingsStore::setString(keys::giftDate, giftDate.toString("yyyy-MM-dd"));
}

// The three keys as one text, "giftDay/currentGiftDay/giftDate".
QString keysText()
{
    return QString("%1/%2/%3")
        .arg(settingsStore::getInt(keys::giftDay, keys::defaultGiftDay))
        .arg(settingsStore::getInt(keys::currentGiftDay, keys::defaultCurrentGiftDay))
        .arg(settingsStore::getString(keys::giftDate));
}

QDate date(int y, int m, int d)
{
    return QDate(y, m, d);
}
} // namespace

class tst_dailyGift : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_env = std::make_unique<testEnvironment>(); }
    void cleanup() { m_env.reset(); }

    // The calendar day a date gives (0: today's gift has been given), from a stored state.
    void nextDay_data()
    {
        QTest::addColumn<int>("giftDay");
        QTest::addColumn<int>("currentGiftDay");
        QTest::addColumn<QDate>("giftDate"); // null: a state kept without the date
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("day");

        // day 40 of 2026 is February 9
        QTest::newRow("first start") << -1 << -1 << QDate() << date(2026, 2, 9) << 1;
        QTest::newRow("day 40 then 41") << 40 << 3 << date(2026, 2, 9) << date(2026, 2, 10) << 4;
        QTest::newRow("day 40 then 42") << 40 << 3 << date(2026, 2, 9) << date(2026, 2, 11) << 1;
        QTest::newRow("the same day again") << 40 << 3 << date(2026, 2, 9) << date(2026, 2, 9) << 0;
        QTest::newRow("day 6 then the next day") << 40 << 6 << date(2026, 2, 9) << date(2026, 2, 10) << 7;
        QTest::newRow("day 7 then the next day") << 40 << 7 << date(2026, 2, 9) << date(2026, 2, 10) << 1;
        QTest::newRow("New Year: Dec 31 then Jan 1") << 365 << 4 << date(2026, 12, 31) << date(2027, 1, 1) << 5;
        QTest::newRow("leap year: Dec 31 (366) then Jan 1") << 366 << 2 << date(2028, 12, 31) << date(2029, 1, 1) << 3;
        QTest::newRow("day 100, then day 100 of the next year") << 100 << 3 << date(2026, 4, 10) << date(2027, 4, 10) << 1;
        QTest::newRow("day 100, then day 101 of the next year") << 100 << 3 << date(2026, 4, 10) << date(2027, 4, 11) << 1;
        QTest::newRow("months across New Year") << 324 << 5 << date(2026, 11, 20) << date(2027, 2, 1) << 1;
        QTest::newRow("day 100, then day 50 of the next year") << 100 << 2 << date(2026, 4, 10) << date(2027, 2, 19) << 1;
        QTest::newRow("the clock set back a day onto a date that never paid") << 125 << 1 << date(2026, 5, 5) << date(2026, 5, 4) << 1;
        QTest::newRow("the clock set back a day into the series") << 125 << 3 << date(2026, 5, 5) << date(2026, 5, 4) << 0;
        QTest::newRow("the clock set back to before the series") << 125 << 3 << date(2026, 5, 5) << date(2026, 5, 2) << 1;
        QTest::newRow("a damaged calendar day") << 40 << 12 << date(2026, 2, 9) << date(2026, 2, 10) << 1;
        QTest::newRow("a date that cannot be read counts as none") << 40 << 3 << QDate() << date(2026, 2, 10) << 4;

        // a state from before the date was kept: days of the year, the year unknown
        QTest::newRow("old: day 40 then 41") << 40 << 3 << QDate() << date(2026, 2, 10) << 4;
        QTest::newRow("old: day 40 then 42") << 40 << 3 << QDate() << date(2026, 2, 11) << 1;
        QTest::newRow("old: the same day again") << 40 << 3 << QDate() << date(2026, 2, 9) << 0;
        QTest::newRow("old: day 7 then the next day") << 40 << 7 << QDate() << date(2026, 2, 10) << 1;
        QTest::newRow("old: day 365 then day 1") << 365 << 4 << QDate() << date(2027, 1, 1) << 5;
        QTest::newRow("old: day 100 then day 50") << 100 << 2 << QDate() << date(2027, 2, 19) << 3;
        QTest::newRow("old: day 100 then day 100 of another year") << 100 << 2 << QDate() << date(2027, 4, 10) << 0;
        QTest::newRow("old: no calendar day kept") << 40 << -1 << QDate() << date(2026, 2, 10) << 1;
    }
    void nextDay()
    {
        QFETCH(int, giftDay);
        QFETCH(int, currentGiftDay);
        QFETCH(QDate, giftDate);
        QFETCH(QDate, today);
        QFETCH(int, day);
        QVERIFY(giftDate.isNull() || giftDate.dayOfYear() == giftDay);
        store(giftDay, currentGiftDay, giftDate);
        if (QByteArray(QTest::currentDataTag()).startsWith("a date that cannot"))
            settingsStore::setString(keys::giftDate, "09.02.2026");
        const giftState state = giftState::load();
        QCOMPARE(dailyGift::nextDay(state, today), day);
        const dailyGift::step expected = day == 0 ? dailyGift::step::givenToday : dailyGift::step::give;
        QCOMPARE(dailyGift::decide(state, today, false, false, false), expected);
    }

    // What the home screen does: wait while the news panel is shown, stop when today's gift has
    // been given (forced or not), wait for the club-name prompt unless forced.
    void decide_data()
    {
        QTest::addColumn<bool>("givenToday");
        QTest::addColumn<bool>("newsShown");
        QTest::addColumn<bool>("nameDialogShown");
        QTest::addColumn<bool>("forceShow");
        QTest::addColumn<dailyGift::step>("step");
        using s = dailyGift::step;
        QTest::newRow("a new day") << false << false << false << false << s::give;
        QTest::newRow("the news panel first") << false << true << false << false << s::waitForNews;
        QTest::newRow("the news panel first, given today") << true << true << false << false << s::waitForNews;
        QTest::newRow("the news panel first, also forced") << false << true << true << true << s::waitForNews;
        QTest::newRow("given today") << true << false << false << false << s::givenToday;
        QTest::newRow("given today, forced") << true << false << false << true << s::givenToday;
        QTest::newRow("given today, forced by the prompt") << true << false << true << true << s::givenToday;
        QTest::newRow("the name prompt is open") << false << false << true << false << s::waitForNameDialog;
        QTest::newRow("the name prompt closes") << false << false << true << true << s::give;
        QTest::newRow("forced with nothing open") << false << false << false << true << s::give;
    }
    void decide()
    {
        QFETCH(bool, givenToday);
        QFETCH(bool, newsShown);
        QFETCH(bool, nameDialogShown);
        QFETCH(bool, forceShow);
        QFETCH(dailyGift::step, step);
        const QDate today(2026, 6, 1);
        const giftState state{today.dayOfYear() - (givenToday ? 0 : 1), 2, givenToday ? today : today.addDays(-1)};
        QCOMPARE(dailyGift::decide(state, today, newsShown, nameDialogShown, forceShow), step);
    }

    // Seven gifts, each one something, growing through the week: coins, packs that get better, and
    // a good card on the last day that the catalogue holds.
    void theWeeksGifts()
    {
        const QList<rewardList> days = rewardList::parseDaily(dailyGift::rewardDaily());
        QCOMPARE(days.size(), dailyGift::calendarDays);
        for (int i = 0; i < days.size(); ++i)
            QVERIFY2(!days[i].isEmpty(), qPrintable(QString("day %1 gives nothing").arg(i + 1)));
        // coins grow, packs grow in cards and number
        QVERIFY(days[0].coins.toInt() > 0);
        QVERIFY(days[2].coins.toInt() > days[0].coins.toInt());
        const QStringList packDays = {days[1].packsText(), days[3].packsText(), days[4].packsText(), days[5].packsText()};
        QCOMPARE(packDays, QStringList({"1:1", "3:1", "10:1", "102:2"}));

        QCOMPARE(days[6].playerIds(), QStringList{dailyGift::lastDayPlayer()});
        const queryResult row = playerController::loadPlayer(dailyGift::lastDayPlayer());
        QCOMPARE(row.size(), 1);
        const playerRow card = playerRow::fromRow(row.front());
        QCOMPARE(card.id, dailyGift::lastDayPlayer().mid(1));
        QVERIFY2(card.rating.toInt() >= 88, qPrintable(card.rating));
        const auto icon = std::find_if(cardClassTable.begin(), cardClassTable.end(),
                                       [](const cardClass &c) { return c.table == "ICON"; });
        QCOMPARE(dailyGift::lastDayPlayer().front().toLatin1(), icon->letter);
    }

    // The grant: the day's gift and the three keys together; nothing more on the same date.
    void give_data()
    {
        QTest::addColumn<int>("currentGiftDay"); // of yesterday's gift, -1 for none
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("inventory");
        QTest::addColumn<QString>("cards");
        QTest::newRow("first gift: coins only") << -1 << 1 << "" << "";
        QTest::newRow("day 2: a gold pack") << 1 << 2 << "5:1" << "";
        QTest::newRow("day 6: two 83+ packs") << 5 << 6 << "5:102:102" << "";
        QTest::newRow("day 7: the ICON") << 6 << 7 << "5" << "l59=1";
        QTest::newRow("after day 7: day 1") << 7 << 1 << "5" << "";
    }
    void give()
    {
        QFETCH(int, currentGiftDay);
        QFETCH(int, day);
        QFETCH(QString, inventory);
        QFETCH(QString, cards);
        const QDate today(2027, 1, 1);
        if (currentGiftDay != -1) {
            store(365, currentGiftDay, today.addDays(-1));
            settingsStore::addPacks("5", 1);
        }
        const dailyGift::outcome given = dailyGift::give(dailyGift::rewardDaily(), today);
        QCOMPARE(given.what, dailyGift::outcome::kind::given);
        QCOMPARE(given.day, day);
        QCOMPARE(keysText(), QString("1/%1/2027-01-01").arg(day));
        const auto textOf = [] {
            QStringList parts;
            for (const auto &[id, copies] : collection())
                parts << QString("%1=%2").arg(id).arg(copies);
            return parts.join(' ');
        };
        QCOMPARE(settingsStore::getString(keys::myPacks), inventory);
        QCOMPARE(textOf(), cards);

        // the same date again: nothing, whoever asks
        const dailyGift::outcome again = dailyGift::give(dailyGift::rewardDaily(), today);
        QCOMPARE(again.what, dailyGift::outcome::kind::givenToday);
        QCOMPARE(keysText(), QString("1/%1/2027-01-01").arg(day));
        QCOMPARE(settingsStore::getString(keys::myPacks), inventory);
        QCOMPARE(textOf(), cards);

        // the next day goes on
        const dailyGift::outcome tomorrow = dailyGift::give(dailyGift::rewardDaily(), today.addDays(1));
        QCOMPARE(tomorrow.what, dailyGift::outcome::kind::given);
        QCOMPARE(tomorrow.day, day % 7 + 1);
    }

    // Visits of the home screen on the dates the clock shows, one after another, and the calendar
    // day each visit pays (0: nothing). A date pays at most once, whatever the clock did in
    // between; a clock that once stood ahead keeps only the dates it paid, so the dates before
    // them still pay. The series itself goes on from the last gift as ever.
    void aDatePaysAtMostOnce_data()
    {
        QTest::addColumn<QString>("lastGift"); // before the first visit: "day@yyyy-MM-dd", or "" for none
        QTest::addColumn<QString>("kept");     // "giftPaidDates" as stored before, "" for unwritten
        QTest::addColumn<QList<QDate>>("visits");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("paidDates"); // "giftPaidDates" after the last visit
        QTest::newRow("through 29 Feb and 1 Mar, back to 29 Feb, forward to 1 Mar")
            << "" << ""
            << QList<QDate>{date(2028, 2, 27), date(2028, 2, 28), date(2028, 2, 29), date(2028, 3, 1),
                            date(2028, 2, 29), date(2028, 3, 1), date(2028, 3, 2)}
            << QList<int>{1, 2, 3, 4, 0, 0, 5} << "2028-02-27..2028-03-02";
        QTest::newRow("the same date twice") << "" << "" << QList<QDate>{date(2028, 6, 1), date(2028, 6, 1)}
                                             << QList<int>{1, 0} << "2028-06-01";
        QTest::newRow("a clock far ahead once, then right again")
            << "" << ""
            << QList<QDate>{date(2027, 1, 3), date(2027, 1, 4), date(2031, 6, 1), date(2027, 1, 5), date(2027, 1, 6),
                            date(2031, 5, 31), date(2031, 6, 1), date(2031, 6, 2)}
            << QList<int>{1, 2, 1, 1, 2, 1, 0, 1} << "2027-01-03..2027-01-06,2031-05-31..2031-06-02";
        QTest::newRow("back into an older series")
            << "" << ""
            << QList<QDate>{date(2028, 3, 1), date(2028, 3, 2), date(2028, 3, 3), date(2028, 3, 10), date(2028, 3, 11),
                            date(2028, 3, 2), date(2028, 3, 3), date(2028, 3, 4), date(2028, 3, 5)}
            << QList<int>{1, 2, 3, 1, 2, 0, 0, 1, 2} << "2028-03-01..2028-03-05,2028-03-10..2028-03-11";
        QTest::newRow("back a day onto a date that never paid")
            << "" << "" << QList<QDate>{date(2028, 5, 5), date(2028, 5, 4), date(2028, 5, 5), date(2028, 5, 6)}
            << QList<int>{1, 1, 0, 1} << "2028-05-04..2028-05-06";
        QTest::newRow("back across New Year")
            << "" << "" << QList<QDate>{date(2026, 12, 31), date(2027, 1, 1), date(2026, 12, 31), date(2027, 1, 1), date(2027, 1, 2)}
            << QList<int>{1, 2, 0, 0, 3} << "2026-12-31..2027-01-02";
        QTest::newRow("a file from before the dates were kept: its series has paid")
            << "3@2028-03-01" << ""
            << QList<QDate>{date(2028, 2, 29), date(2028, 2, 28), date(2028, 2, 27), date(2028, 3, 1), date(2028, 3, 2)}
            << QList<int>{0, 0, 1, 0, 1} << "2028-02-27..2028-03-02";
        QTest::newRow("kept dates partly unreadable")
            << "2@2028-03-01" << "garbage,2028-02-10..2028-02-12,2028-13-01,2028-02-20..2028-02-18"
            << QList<QDate>{date(2028, 2, 11), date(2028, 2, 13), date(2028, 2, 29), date(2028, 2, 19)}
            << QList<int>{0, 1, 0, 1} << "2028-02-10..2028-02-13,2028-02-19,2028-02-29..2028-03-01";
    }
    void aDatePaysAtMostOnce()
    {
        QFETCH(QString, lastGift);
        QFETCH(QString, kept);
        QFETCH(QList<QDate>, visits);
        QFETCH(QList<int>, days);
        QFETCH(QString, paidDates);
        if (!lastGift.isEmpty()) {
            const QDate last = QDate::fromString(lastGift.section('@', 1), "yyyy-MM-dd");
            store(last.dayOfYear(), lastGift.section('@', 0, 0).toInt(), last);
        }
        if (!kept.isEmpty())
            settingsStore::setString(keys::giftPaidDates, kept);
        // the packs of the calendar's days (the others pay coins or a card)
        const std::map<int, QStringList> packsOfDay{{2, {"1"}}, {4, {"3"}}, {5, {"10"}}, {6, {"102", "102"}}};
        QList<int> paid;
        QStringList packs;
        for (const QDate &visit : visits) {
            gameClock::setToday(visit);
            // as the home screen asks, with nothing open
            const dailyGift::step step = dailyGift::decide(giftState::load(), gameClock::today(), false, false, false);
            int day = 0;
            if (step == dailyGift::step::give) {
                const dailyGift::outcome given = dailyGift::give(dailyGift::rewardDaily(), gameClock::today());
                QCOMPARE(given.what, dailyGift::outcome::kind::given);
                day = given.day;
            } else {
                QCOMPARE(step, dailyGift::step::givenToday);
                // asked anyway, the grant gives nothing either
                QCOMPARE(dailyGift::give(dailyGift::rewardDaily(), gameClock::today()).what,
                         dailyGift::outcome::kind::givenToday);
            }
            paid << day;
            if (packsOfDay.count(day))
                packs << packsOfDay.at(day);
        }
        QCOMPARE(paid, days);
        QCOMPARE(settingsStore::getString(keys::myPacks), packs.join(':'));
        QCOMPARE(settingsStore::getString(keys::giftPaidDates), paidDates);
        // the other keys as ever: the last gift's day of the year, calendar day and date
        QDate last;
        int lastDay = 0;
        for (qsizetype i = 0; i < visits.size(); ++i)
            if (days.at(i) != 0) {
                last = visits.at(i);
                lastDay = days.at(i);
            }
        QCOMPARE(keysText(), QString("%1/%2/%3").arg(last.dayOfYear()).arg(lastDay).arg(last.toString("yyyy-MM-dd")));
    }

    // A write that fails keeps nothing: not the gift, not a key; the next try gives it.
    void aFailedWriteKeepsNothing_data()
    {
        QTest::addColumn<QString>("failingKey");
        QTest::newRow("the inventory") << keys::myPacks;
        QTest::newRow("the day of the year") << keys::giftDay;
        QTest::newRow("the calendar day") << keys::currentGiftDay;
        QTest::newRow("the date") << keys::giftDate;
        QTest::newRow("the dates paid") << keys::giftPaidDates;
    }
    void aFailedWriteKeepsNothing()
    {
        QFETCH(QString, failingKey);
        const QDate today(2026, 3, 2);
        store(today.dayOfYear() - 1, 1, today.addDays(-1)); // day 2 is a pack
        settingsStore::addPacks("5", 1);
        const QString before = keysText();
        dailyGiftFixture::breakWritesOf(failingKey);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("daily gift was not given"));
        const dailyGift::outcome failed = dailyGift::give(dailyGift::rewardDaily(), today);
        QCOMPARE(failed.what, dailyGift::outcome::kind::failed);
        QCOMPARE(failed.day, 0);
        QCOMPARE(keysText(), before);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("5"));

        dailyGiftFixture::mend();
        const dailyGift::outcome given = dailyGift::give(dailyGift::rewardDaily(), today);
        QCOMPARE(given.what, dailyGift::outcome::kind::given);
        QCOMPARE(given.day, 2);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString("5:1"));
    }

private:
    std::unique_ptr<testEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_dailyGift)
#include "tst_dailyGift.moc"
