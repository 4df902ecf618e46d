/*
 * Checks the lookups that dress a card: from the class letter to the background and the colours,
 * from the position to the stat labels, and from picture id and background to the place of the
 * player's picture. The tables spell out the expected values, so a change of a look has to be made
 * here as well. What a lookup logs is tested too: messagesOf() swaps Qt's message handler for the
 * length of one call and returns the texts.
 */
#include "rules/data/playerController.h"
#include "rules/cards/cardLooks.h"

#include <QTest>
#include <cmath>

namespace {
// Every message written while one call runs.
QStringList g_messages;
// Qt takes the handler as a plain function pointer, which cannot carry a capture, so the texts go
// into the global list.
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages << text;
}
// The texts are returned as a copy, so they survive the next use, which clears the global list.
// Calls must not be nested, as the inner one would clear what the outer one has collected.
template <typename F> QStringList messagesOf(F &&call)
{
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    call();
    qInstallMessageHandler(previous);
    return g_messages;
}

// Neighbouring colour numbers lie 1/255, about 0.0039, apart. A tolerance of 0.000001 absorbs
// float rounding and still tells 58 from 59.
[[nodiscard]] bool near(float a, float b)
{
    return std::fabs(a - b) < 1e-6f;
}
// Red, green and blue are given from 0 to 255 and divided here, while alpha is already between 0
// and 1 and is compared as it stands.
[[nodiscard]] bool sameColour(const cardColour &c, int r, int g, int b, float alpha)
{
    return near(c.red, float(r) / 255.0f) && near(c.green, float(g) / 255.0f) && near(c.blue, float(b) / 255.0f)
           && near(c.alpha, alpha);
}
} // namespace

class tst_cardLooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyClassHasItsLook_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("large");
        QTest::addColumn<QList<int>>("text");
        QTest::addColumn<QList<int>>("lines");
        // The lists hold red, green and blue. The large name comes without its folder and without
        // the ending Small, both of which the test adds.
        const auto row = [](const char *letter, const char *large, QList<int> text, QList<int> lines) {
            QTest::newRow(letter) << QString(letter) << QString(large) << text << lines;
        };
        // Colours do not identify a class: n and r share theirs, as do i, y and g, then l and e,
        // and v and t. Only the background differs within such a group.
        row("n", "goldNonRare", {58, 47, 19}, {156, 117, 44});
        row("r", "goldRare", {58, 47, 19}, {156, 117, 44});
        row("i", "informCard", {230, 197, 112}, {102, 86, 47});
        row("y", "totyCard", {230, 197, 112}, {102, 86, 47});
        row("g", "totsCard", {230, 197, 112}, {102, 86, 47});
        row("l", "legendCard", {89, 73, 28}, {162, 148, 104});
        row("e", "legendMomentCard", {89, 73, 28}, {162, 148, 104});
        row("h", "lupmasCard", {255, 255, 255}, {22, 158, 99});
        row("a", "carniballCard", {255, 250, 73}, {151, 0, 65});
        row("d", "lupBirthdayCard", {0, 254, 201}, {246, 0, 120});
        row("u", "uclCard", {244, 244, 244}, {96, 247, 217});
        row("x", "futureStarsCard", {184, 255, 48}, {184, 255, 48});
        row("z", "headlinersCard", {244, 244, 244}, {0, 0, 0});
        row("v", "uclLiveCard", {244, 244, 244}, {244, 244, 244});
        row("t", "uclTOTTCard", {244, 244, 244}, {244, 244, 244});
        row("f", "flashbackCard", {224, 209, 182}, {152, 151, 134});
        row("o", "otwCard", {249, 58, 119}, {6, 60, 157});
        row("s", "screamCard", {250, 91, 27}, {147, 71, 34});
        row("c", "sbcCard", {107, 187, 252}, {224, 73, 216});
        row("p", "potmPLCard", {50, 241, 254}, {54, 214, 238});
        row("b", "potmBLCard", {244, 244, 244}, {15, 15, 15});
    }
    void everyClassHasItsLook()
    {
        QFETCH(QString, letter);
        QFETCH(QString, large);
        QFETCH(QList<int>, text);
        QFETCH(QList<int>, lines);

        std::optional<QString> big, small;
        // Both lookups run under one capture, because a known letter must log nothing at either
        // size.
        const QStringList messages = messagesOf([&] {
            big = cardLooks::setCard(letter);
            small = cardLooks::setSmallCard(letter);
        });
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join("; ")));
        // A missing look becomes "none" here and fails with a readable difference instead of
        // reading an empty optional.
        QCOMPARE(big.value_or("none"), "CardLooks/" + large);
        QCOMPARE(small.value_or("none"), "CardLooks/" + large + "Small");

        // The second argument says whether the card starts hidden. It decides alpha alone, 1 for
        // false and 0 for true.
        const cardColours shown = cardLooks::colorSetter(letter, false);
        QVERIFY(sameColour(shown.text, text[0], text[1], text[2], 1));
        QVERIFY(sameColour(shown.lines, lines[0], lines[1], lines[2], 1));
        // a freshly laid card already carries its colours, only invisible
        const cardColours hidden = cardLooks::colorSetter(letter, true);
        QVERIFY(sameColour(hidden.text, text[0], text[1], text[2], 0));
        QVERIFY(sameColour(hidden.lines, lines[0], lines[1], lines[2], 0));
    }

    void theTableCoversEveryCardClass()
    {
        QSet<QString> backgrounds;
        for (const QString &letter : playerController::getAllClasses()) {
            const auto large = cardLooks::setCard(letter);
            // QVERIFY2 leaves the test function on failure, so the dereference below never meets
            // an empty optional. The message names the class that has no look.
            QVERIFY2(large.has_value(), qPrintable(letter));
            backgrounds << *large;
        }
        // The set drops repeats, so 21 entries need 21 different backgrounds. The number equals
        // the rows of the table above and has to grow with each new class.
        QCOMPARE(backgrounds.size(), 21); // no two classes share a face
    }

    void aColourIsTheTableNumberOver255()
    {
        const cardColours inform = cardLooks::colorSetter("i", false);
        // 230 / 255 is 0.9019608. The first check repeats the division, and the second uses the
        // written-out result, so a wrong divisor on both sides would still be noticed.
        QCOMPARE(inform.text.red, 230.0f / 255.0f);
        QVERIFY(std::fabs(inform.text.red - 0.9019608f) < 1e-6f);
    }

    void anUnknownLetterHasNoFaceButTheDefaultColours_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::newRow("q") << "q";
        // The match is exact: case counts, and a longer text does not fall back to its first
        // letter, so "nr" and "r12" find neither n nor r.
        QTest::newRow("upper case N") << "N";
        QTest::newRow("empty") << "";
        QTest::newRow("two letters") << "nr";
        QTest::newRow("a player id") << "r12";
    }
    void anUnknownLetterHasNoFaceButTheDefaultColours()
    {
        QFETCH(QString, letter);
        // Starts with a value, so an empty result can only come from the lookup.
        std::optional<QString> face{"untouched"};
        QStringList messages = messagesOf([&] { face = cardLooks::setCard(letter); });
        QVERIFY(!face.has_value());
        // One message for each failed background lookup; colorSetter() below stays silent for the
        // same letter.
        QCOMPARE(messages, QStringList{"KARTA NE POSTOJI"});
        face = "untouched";
        messages = messagesOf([&] { face = cardLooks::setSmallCard(letter); });
        QVERIFY(!face.has_value());
        QCOMPARE(messages, QStringList{"KARTA NE POSTOJI"});

        cardColours colours;
        messages = messagesOf([&] { colours = cardLooks::colorSetter(letter, false); });
        QVERIFY(messages.isEmpty());
        // These are the colours of the rows n and r above. The hidden flag works on them as on any
        // known letter, giving alpha 0.
        QVERIFY(sameColour(colours.text, 58, 47, 19, 1));
        QVERIFY(sameColour(colours.lines, 156, 117, 44, 1));
        QVERIFY(sameColour(cardLooks::colorSetter(letter, true).text, 58, 47, 19, 0));
    }

    void theStatLabelsOfGoalkeepersAndOutfielders_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("suffixes");
        // The leading blank belongs to each suffix; the bar is only the sign this test joins them
        // with.
        const QString keeper = " DIV| HAN| KIC| REF| SPE| POS";
        const QString outfield = " PAC| SHO| PAS| DRI| DEF| PHY";
        QTest::newRow("GK") << "GK" << keeper;
        // Only the exact text GK selects the goalkeeper's labels. Other case, a trailing blank or
        // no position at all gives those of an outfielder.
        QTest::newRow("lower-case gk") << "gk" << outfield;
        QTest::newRow("Gk") << "Gk" << outfield;
        QTest::newRow("GK with a blank") << "GK " << outfield;
        QTest::newRow("ST") << "ST" << outfield;
        QTest::newRow("CB") << "CB" << outfield;
        QTest::newRow("no position") << "" << outfield;
    }
    void theStatLabelsOfGoalkeepersAndOutfielders()
    {
        QFETCH(QString, position);
        QFETCH(QString, suffixes);
        const auto got = cardLooks::statSuffixes(position);
        QCOMPARE(QStringList(got.begin(), got.end()).join('|'), suffixes);
    }

    void whereThePlayerPictureGoes_data()
    {
        QTest::addColumn<QString>("pictureId");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QList<double>>("geometry"); // x, y, z, width, height
        QTest::addColumn<int>("overlay");
        using o = picturePlacement::overlay;
        // Two choices give four geometries: an id beginning with a small p gets the figure, any
        // other the head, and the background decides between full and compact. The compact figure
        // is half as large, 105 by 140 against 210 by 280, but its position is not halved: x is
        // 64, not 55.
        const QList<double> figureFull{110, 26, 1, 210, 280}, figureCompact{64, 14, 1, 105, 140};
        const QList<double> headFull{55, 93, 1, 220, 220}, headCompact{25, 11, 1, 128, 128};
        QTest::newRow("figure, full") << "p1234" << "CardLooks/goldRare" << figureFull << int(o::shown);
        // A compact figure leaves the overlay as it was, whereas a full figure shows it and a head
        // hides it at both sizes.
        QTest::newRow("figure, compact") << "p1234" << "CardLooks/goldRareSmall" << figureCompact << int(o::unchanged);
        QTest::newRow("head, full") << "1234" << "CardLooks/informCard" << headFull << int(o::hidden);
        QTest::newRow("head, compact") << "1234" << "CardLooks/informCardSmall" << headCompact << int(o::hidden);
        // Case matters for the slot names: "empty" gets the compact measures, "Empty" the full
        // ones.
        QTest::newRow("empty slot is compact") << "1234" << "empty" << headCompact << int(o::hidden);
        QTest::newRow("figure in an empty slot") << "p7" << "empty" << figureCompact << int(o::unchanged);
        QTest::newRow("empty outline is full") << "1234" << "Empty" << headFull << int(o::hidden);
        // Small is recognised inside a whole address too, where the file ending follows it.
        QTest::newRow("as a file address") << "p9" << "qrc:/CardLooks/uclCardSmall.png" << figureCompact << int(o::unchanged);
        QTest::newRow("capital P is a head") << "P12" << "CardLooks/goldRare" << headFull << int(o::hidden);
        QTest::newRow("no picture id") << "" << "CardLooks/goldRare" << headFull << int(o::hidden);
    }
    void whereThePlayerPictureGoes()
    {
        QFETCH(QString, pictureId);
        QFETCH(QString, background);
        QFETCH(QList<double>, geometry);
        QFETCH(int, overlay);
        const picturePlacement p = cardLooks::placePlayerPicture(pictureId, background);
        QCOMPARE((QList<double>{p.x, p.y, p.z, p.width, p.height}), geometry);
        QCOMPARE(int(p.fade), overlay);
    }

    void aBackgroundIsFoundInTheResources()
    {
        QCOMPARE(cardLooks::backgroundUrl("CardLooks/goldRare"), QString("qrc:/CardLooks/goldRare.png"));
        // An empty name gives an empty address, not one made of the folder and the ending alone.
        QCOMPARE(cardLooks::backgroundUrl(""), QString());
    }
};

QTEST_GUILESS_MAIN(tst_cardLooks)
#include "tst_cardLooks.moc"
