// The challenge icons in the resources: every main category and sub-category of the delivered
// catalogue has its icon and every sub-category the badge its challenges fall back on, so every
// item of every list shows a picture; the icons are round or shield-shaped on a clear ground and
// tell the categories apart.
#include "rules/challenges/sbcCatalogue.h"
#include "testEnvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

namespace {

[[nodiscard]] bool inResources(const QString &path)
{
    return QFile::exists(QStringLiteral(":/") + path + QStringLiteral(".png"));
}

QImage iconImage(const QString &path)
{
    return QImage(QStringLiteral(":/") + path + QStringLiteral(".png"));
}

// Mean difference of two pictures of one size, 0 to 255.
double difference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    return sum / (3.0 * (a.width() / 2) * (a.height() / 2));
}

} // namespace

class tst_challengeIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyItemShowsAnIcon()
    {
        testEnvironment env;
        QStringList seen;
        for (const dbRow &main : sbcCatalogue::mainRows()) {
            const QString mainId = entryText(main, 0);
            QCOMPARE(sbcCatalogue::iconOf(mainId, inResources), "Sbc/icons/" + mainId);
            seen << "Sbc/icons/" + mainId;
            for (const dbRow &sub : sbcCatalogue::subRows(mainId)) {
                const QString subId = entryText(sub, 0);
                QCOMPARE(sbcCatalogue::iconOf(subId, inResources), "Sbc/icons/" + subId);
                QVERIFY2(inResources("Sbc/icons/" + subId + "c"), qPrintable(subId));
                seen << "Sbc/icons/" + subId << "Sbc/icons/" + subId + "c";
                for (const dbRow &challenge : sbcCatalogue::childRows(subId)) {
                    const QString icon = sbcCatalogue::challengeIconOf(entryText(challenge, 0), subId, inResources);
                    QVERIFY2(!icon.isEmpty(), qPrintable(entryText(challenge, 0)));
                    if (!seen.contains(icon))
                        seen << icon;
                }
            }
        }
        for (const QString &path : seen) {
            const QImage img = iconImage(path);
            QVERIFY2(!img.isNull(), qPrintable(path));
            QCOMPARE(img.width(), img.height());
            QVERIFY(img.hasAlphaChannel());
            // a clear corner, a solid middle
            QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(img.pixelColor(img.width() / 2, img.height() / 2).alpha(), 255);
        }
    }

    void theCategoriesLookApart()
    {
        testEnvironment env;
        QList<QImage> icons;
        QStringList names;
        for (const dbRow &main : sbcCatalogue::mainRows()) {
            icons << iconImage("Sbc/icons/" + entryText(main, 0));
            names << entryText(main, 0);
            for (const dbRow &sub : sbcCatalogue::subRows(entryText(main, 0))) {
                icons << iconImage("Sbc/icons/" + entryText(sub, 0));
                names << entryText(sub, 0);
            }
        }
        for (int a = 0; a < icons.size(); ++a)
            for (int b = a + 1; b < icons.size(); ++b)
                QVERIFY2(icons[a].size() != icons[b].size() || difference(icons[a], icons[b]) > 3.0,
                         qPrintable(names[a] + " looks like " + names[b]));
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    tst_challengeIcons test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_challengeIcons.moc"
