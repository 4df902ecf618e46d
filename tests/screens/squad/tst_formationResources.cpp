/*
 * Compares the formation templates built into the program with those in the content folder, first
 * by name and then by content, and loads each one through formationTemplate.
 */
#include "rules/squad/formationTemplate.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The game reads its templates from the resources: the same files, byte for byte.
class tst_formationResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theResourcesHoldEveryShippedFormation()
    {
        const QStringList shipped = formationTemplate::formationNames(ZEMBRA_CONTENT_DIR);
        // With no names the loop below would check nothing and still pass.
        QVERIFY(!shipped.isEmpty());
        // Lists are compared entry by entry, so the order must match too.
        QCOMPARE(formationTemplate::formationNames(), shipped);
        for (const QString &name : shipped) {
            QFile resource(":/Formations/" + name + ".json");
            QFile source(QString(ZEMBRA_CONTENT_DIR) + "/Formations/" + name + ".json");
            QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY(source.open(QIODevice::ReadOnly));
            QCOMPARE(resource.readAll(), source.readAll());
            QVERIFY2(formationTemplate::loadFormation(name), qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(tst_formationResources)
#include "tst_formationResources.moc"
