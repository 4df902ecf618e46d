// The generated art: every card background is in the resources, card-shaped, legible and unlike the
// others; every picture the catalogue can ask for is on disk; a second run draws the same pixels.
#include "rules/data/cardClasses.h"
#include "rules/data/sqliteDb.h"
#include "testTimeout.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The tests build both picture names from one row: the large background is the name as it stands,
// and the small one is the same name with "Small" added. The letter only labels the test row, and
// the colour is what the contrast checks measure against the background.
struct classLook
{
    const char *letter;
    const char *large;
    QColor text;
};

// The backgrounds and text colours of the 21 card classes.
const std::vector<classLook> &classLooks()
{
    // Kept by hand and built once, so the returned reference stays good for the whole run. A class
    // added to the game without a row here gets no background check. The order matters within a
    // test: the comparison of all classes finds names by the same index as its pictures.
    static const std::vector<classLook> table{
        {"n", "goldNonRare", QColor(58, 47, 19)},        {"r", "goldRare", QColor(58, 47, 19)},
        {"i", "informCard", QColor(230, 197, 112)},      {"y", "totyCard", QColor(230, 197, 112)},
        {"g", "totsCard", QColor(230, 197, 112)},        {"l", "legendCard", QColor(89, 73, 28)},
        {"e", "legendMomentCard", QColor(89, 73, 28)},   {"h", "lupmasCard", QColor(255, 255, 255)},
        {"a", "carniballCard", QColor(255, 250, 73)},    {"d", "lupBirthdayCard", QColor(0, 254, 201)},
        {"u", "uclCard", QColor(244, 244, 244)},         {"x", "futureStarsCard", QColor(184, 255, 48)},
        {"z", "headlinersCard", QColor(244, 244, 244)},  {"v", "uclLiveCard", QColor(244, 244, 244)},
        {"t", "uclTOTTCard", QColor(244, 244, 244)},     {"f", "flashbackCard", QColor(224, 209, 182)},
        {"o", "otwCard", QColor(249, 58, 119)},          {"s", "screamCard", QColor(250, 91, 27)},
        {"c", "sbcCard", QColor(107, 187, 252)},         {"p", "potmPLCard", QColor(50, 241, 254)},
        {"b", "potmBLCard", QColor(244, 244, 244)},
    };
    return table;
}

QImage resource(const QString &name)
{
    // A name that is not in the resources gives a null image and no error, so callers have to
    // check isNull. Names are case-sensitive: "Empty" and "empty" are separate entries.
    return QImage(QStringLiteral(":/CardLooks/%1.png").arg(name));
}

double luminance(const QColor &c)
{
    // Undoes the sRGB curve first, because the weights below hold for linear light only. A channel
    // of 0.5 becomes about 0.214, not 0.5.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The order of the two colours does not matter. Equal colours give 1, and black on white gives
// 1.05 / 0.05 = 21, the largest value possible.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The average opaque colour of a region.
QColor average(const QImage &img, const QRect &area)
{
    double r = 0, g = 0, b = 0, n = 0;
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    // QRect's bottom() and right() are the last row and column inside the area, hence <= here.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = argb.pixelColor(x, y);
            // See-through corners and softened edges are left out, or their colour would pull the
            // average away from what lies behind the text.
            if (c.alpha() < 250)
                continue;
            r += c.redF(); g += c.greenF(); b += c.blueF(); n += 1;
        }
    // An area without one opaque pixel gives an invalid colour instead of a division by zero.
    return n > 0 ? QColor::fromRgbF(float(r / n), float(g / n), float(b / n)) : QColor();
}

// The spread of brightness over the card's body: a plain card is low, a patterned shiny one high.
double brightnessSpread(const QImage &img)
{
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    double sum = 0, sq = 0, n = 0;
    // Every second pixel each way is enough for a spread. The 20-pixel margin and the left-out
    // bottom quarter keep most of the card's outline out of the figure.
    for (int y = 20; y < argb.height() * 3 / 4; y += 2)
        for (int x = 20; x < argb.width() - 20; x += 2) {
            const QColor c = argb.pixelColor(x, y);
            if (c.alpha() < 250)
                continue;
            const double v = c.lightnessF();
            sum += v; sq += v * v; n += 1;
        }
    const double mean = sum / n;
    // The standard deviation, as the mean of the squares less the square of the mean. Half the
    // pixels at 0.4 and half at 0.6 give 0.26 - 0.25 = 0.01, so 0.1. On an even card rounding can
    // take the difference just below zero, which the max catches before the root.
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

// Mean difference per channel (0..255) between two pictures shrunk to 18 x 25.
double difference(const QImage &a, const QImage &b)
{
    // Smooth shrinking blends fine detail away, so the result speaks of overall colour and layout.
    // It also lets pictures of different sizes be compared.
    const QImage sa = a.scaled(18, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    const QImage sb = b.scaled(18, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    double d = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 18; ++x) {
            const QColor ca = sa.pixelColor(x, y), cb = sb.pixelColor(x, y);
            d += std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) + std::abs(ca.blue() - cb.blue());
        }
    // 450 pixels of three channels each: if every channel is off by 6, the sum is 450 * 18 = 8100,
    // and 8100 / 1350 gives 6 again. Alpha is not counted.
    return d / (18 * 25 * 3);
}

// The first column of every row the query returns, as text. The database is opened read-only, so a
// test cannot change the delivered data.
QStringList column(const QString &file, const QString &sql)
{
    sqlConnection db(file, sqlConnection::mode::readOnly);
    sqlStatement s(db, sql);
    QStringList out;
    while (s.step())
        out << s.text(0);
    return out;
}

QStringList pictureIds()
{
    const QString file = QStringLiteral(ZEMBRA_TEST_DATA_DIR "/players19.db");
    QStringList ids;
    for (const cardClass &c : cardClassTable) {
        // A table name cannot be bound as a statement parameter, so it goes into the SQL text as a
        // quoted identifier.
        const QString table = quoteIdentifier(QString::fromLatin1(c.table.data(), qsizetype(c.table.size())));
        ids << column(file, QStringLiteral("SELECT DISTINCT pictureId FROM %1").arg(table));
    }
    // DISTINCT works within one table only; the same picture may be named by several classes.
    ids.removeDuplicates();
    return ids;
}

QByteArray fileBytes(const QString &path)
{
    // A file that cannot be opened looks the same as an empty one. The caller therefore compares
    // the two folder listings before it compares contents.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

[[nodiscard]] bool runMakeArt(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(ZEMBRA_MAKE_ART), args);
    // The order counts: the exit code means something only once the process has ended, and ended
    // normally. A tool that cannot start, runs past the limit or crashes gives false as well.
    return p.waitForFinished(testTimeout::ms(120000)) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class tst_art : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyClassHasBothBackgrounds_data()
    {
        QTest::addColumn<QString>("large");
        QTest::addColumn<QColor>("text");
        // One row for each class, so a failure names its letter and the other classes are still
        // checked.
        for (const classLook &l : classLooks())
            QTest::newRow(l.letter) << QString::fromLatin1(l.large) << l.text;
    }

    void everyClassHasBothBackgrounds()
    {
        QFETCH(QString, large);
        QFETCH(QColor, text);
        const QImage big = resource(large);
        const QImage small = resource(large + QStringLiteral("Small"));
        QVERIFY2(!big.isNull(), qPrintable(large));
        QVERIFY2(!small.isNull(), qPrintable(large + "Small"));
        QVERIFY(big.width() > small.width());
        QVERIFY(big.height() > small.height());
        // card-shaped: the corners outside the shield are see-through, the body is solid
        for (const QImage &img : {big, small}) {
            QVERIFY(img.hasAlphaChannel());
            QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(img.pixelColor(img.width() - 1, img.height() - 1).alpha(), 0);
            QCOMPARE(img.pixelColor(img.width() / 2, img.height() / 2).alpha(), 255);
        }
        // the class's text colour reads on the band where the name and the stats are printed
        const QColor behindStats = average(big, QRect(big.width() / 8, big.height() * 3 / 5, big.width() * 3 / 4,
                                                      big.height() / 4));
        // The band runs from 3/5 to 17/20 of the height. White text (luminance 1) reaches 3.0 only
        // on a background of luminance 0.30 or less, since 1.05 / 3 - 0.05 = 0.30.
        QVERIFY2(contrast(text, behindStats) >= 3.0,
                 qPrintable(QStringLiteral("%1: contrast %2 behind the stats").arg(large).arg(contrast(text, behindStats))));
        // The small card's band starts at the same 3/5 but is only a sixth of the height.
        const QColor behindName = average(small, QRect(small.width() / 8, small.height() * 3 / 5, small.width() * 3 / 4,
                                                       small.height() / 6));
        QVERIFY2(contrast(text, behindName) >= 3.0,
                 qPrintable(QStringLiteral("%1Small: contrast %2 behind the name").arg(large).arg(contrast(text, behindName))));
    }

    void everyClassLooksUnlikeTheOthers()
    {
        std::vector<QImage> images;
        for (const classLook &l : classLooks())
            images.push_back(resource(QString::fromLatin1(l.large)));
        for (std::size_t a = 0; a < images.size(); ++a) {
            QVERIFY(!images[a].isNull());
            // Starting at a + 1 takes each pair once, 210 for 21 classes, and never sets a picture
            // against itself, which would give 0.
            for (std::size_t b = a + 1; b < images.size(); ++b) {
                const double d = difference(images[a], images[b]);
                QVERIFY2(d > 6.0, qPrintable(QStringLiteral("%1 and %2 differ by only %3")
                                                 .arg(classLooks()[a].large, classLooks()[b].large).arg(d)));
            }
        }
    }

    void rareIsRicherThanCommon()
    {
        const double common = brightnessSpread(resource(QStringLiteral("goldNonRare")));
        const double rare = brightnessSpread(resource(QStringLiteral("goldRare")));
        // The bound is relative: a common spread of 0.04 asks for a rare one above 0.06.
        QVERIFY2(rare > common * 1.5, qPrintable(QStringLiteral("common %1, rare %2").arg(common).arg(rare)));
    }

    void slotPicturesAreThereAndDistinct()
    {
        const QImage outline = resource(QStringLiteral("Empty"));
        const QImage emptySlot = resource(QStringLiteral("empty"));
        const QImage locked = resource(QStringLiteral("locked"));
        QVERIFY(!outline.isNull());
        QVERIFY(!emptySlot.isNull());
        QVERIFY(!locked.isNull());
        // the two names that differ only in case are two different pictures
        QVERIFY(outline.size() != emptySlot.size() || outline != emptySlot);
        QVERIFY(difference(emptySlot, locked) > 3.0);
    }

    void everyCataloguePictureIsOnDisk()
    {
        const QStringList ids = pictureIds();
        QVERIFY(!ids.isEmpty());
        // These show at the end that both kinds of picture came up; otherwise a catalogue with one
        // kind only would leave the other size unchecked.
        bool sawFigure = false, sawHead = false;
        for (const QString &id : ids) {
            const QImage img(QStringLiteral(ZEMBRA_PICTURES_DIR "/players/%1.png").arg(id));
            QVERIFY2(!img.isNull(), qPrintable(id));
            // The id's first letter decides which size is expected.
            const bool figure = id.startsWith(QLatin1Char('p'));
            (figure ? sawFigure : sawHead) = true;
            QCOMPARE(img.size(), figure ? QSize(240, 320) : QSize(200, 200));
            // a figure on a transparent background
            QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
            // The point checked is (120, 96) on a figure and (100, 60) on a head.
            QCOMPARE(img.pixelColor(img.width() / 2, img.height() * 3 / 10).alpha(), 255);
        }
        QVERIFY(sawFigure);
        QVERIFY(sawHead);
    }

    void everyNationAndClubHasItsPicture()
    {
        const QString info = QStringLiteral(ZEMBRA_TEST_DATA_DIR "/info19.db");
        // The NONE row is left out, so no flag file is expected for it.
        const QStringList nations = column(info, QStringLiteral("SELECT ID FROM NATIONS WHERE ID <> 'NONE'"));
        const QStringList clubs = column(info, QStringLiteral("SELECT ID FROM CLUBS"));
        QVERIFY(!nations.isEmpty());
        // A known id shows that the query read real clubs, and that the loop over them is not
        // empty.
        QVERIFY(clubs.contains(QStringLiteral("112658")));
        for (const QString &id : nations) {
            const QImage flag(QStringLiteral(ZEMBRA_PICTURES_DIR "/nations/%1.png").arg(id));
            QVERIFY2(!flag.isNull(), qPrintable(id));
            QCOMPARE(flag.size(), QSize(64, 42));
        }
        for (const QString &id : clubs) {
            const QImage badge(QStringLiteral(ZEMBRA_PICTURES_DIR "/clubs/%1.png").arg(id));
            QVERIFY2(!badge.isNull(), qPrintable(id));
            QCOMPARE(badge.size(), QSize(96, 96));
            QCOMPARE(badge.pixelColor(0, 0).alpha(), 0);
        }
    }

    void aSecondRunDrawsTheSamePixels()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(runMakeArt({QStringLiteral("looks"), dir.path()}));
        for (const classLook &l : classLooks()) {
            for (const QString &name : {QString::fromLatin1(l.large), QString::fromLatin1(l.large) + "Small"}) {
                const QImage again(dir.filePath(QStringLiteral("CardLooks/%1.png").arg(name)));
                // Compares decoded pixels, as the resource is read as an image too; the pictures
                // further down are compared byte for byte.
                QVERIFY2(again == resource(name), qPrintable(name));
            }
        }
        // the pictures too, drawn from copies of the delivered databases
        for (const char *db : {"players19.db", "info19.db"})
            QVERIFY(QFile::copy(QStringLiteral(ZEMBRA_TEST_DATA_DIR "/") + db, dir.filePath(QString::fromLatin1(db))));
        // Runs on the same folder, after the database copies have been put there for it to read.
        QVERIFY(runMakeArt({QStringLiteral("pictures"), dir.path()}));
        for (const char *kind : {"players", "nations", "clubs"}) {
            const QDir built(QStringLiteral(ZEMBRA_PICTURES_DIR "/") + kind);
            const QStringList files = built.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
            QVERIFY(!files.isEmpty());
            // Equal lists mean that no picture is missing and none is extra. Both are sorted by
            // name, because the comparison goes by position.
            QCOMPARE(QDir(dir.filePath(QStringLiteral("pictures/") + kind)).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name),
                     files);
            for (const QString &f : files)
                QVERIFY2(fileBytes(built.filePath(f)) == fileBytes(dir.filePath(QStringLiteral("pictures/%1/%2").arg(kind, f))),
                         qPrintable(QStringLiteral("%1/%2").arg(kind, f)));
        }
    }
};

// The application object is made before the test and so outlives it. The exit status is qExec's
// result, zero only when every check passed.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    tst_art test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_art.moc"
