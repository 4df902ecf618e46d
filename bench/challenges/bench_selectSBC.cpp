// Opening a list of 20 challenges on the challenge list screen "SelectSBC": a sub-category of this
// build's catalogue grown to 20 challenges, each paying a card, coins and a pack, 5 of them solved.
// Measures, offscreen, the rules alone (the rows read and the items built: one solved mark and one
// card name per challenge, each read with its file opened and closed) and the whole way from the
// tap on the sub-category to the frame that shows its challenges. Prints its figures.
#include "nextFrame.h"
#include "app/gameStartup.h"
#include "ui/screenSwitcher.h"
#include "screens/challenges/onSelectSBC.h"
#include "rules/challenges/sbcCatalogue.h"
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "frameFigures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

namespace {

constexpr int challengeCount = 20;
constexpr int solvedCount = 5;

// The delivered folder copied, with main category "benchMain" holding sub-category "benchSub" and
// its 20 challenges.
void growCatalogue(const QString &folder)
{
    for (const char *name : {"players19.db", "info19.db", "saved19.db"})
        QFile::copy(QStringLiteral(ZEMBRA_BENCH_DATA_DIR) + QLatin1Char('/') + QLatin1String(name),
                    folder + QLatin1Char('/') + QLatin1String(name));
    sqlConnection info(folder + QStringLiteral("/info19.db"), sqlConnection::mode::readWrite);
    sqlTransaction scope(info);
    sqlStatement insert(info, QStringLiteral("INSERT INTO SBC VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    auto row = [&](const QString &id, const QString &name, const QVariant &category, const QVariant &sub,
                   const QVariant &players, const QVariant &coins, const QVariant &pack) {
        insert.bind(1, id).bind(2, name).bind(3, QStringLiteral("Build the squad the challenge asks for"));
        const QVariant rest[] = {category, sub, players, coins, pack};
        for (int i = 0; i < 5; ++i) {
            if (rest[i].isNull())
                insert.bindNull(4 + i);
            else
                insert.bind(4 + i, rest[i].toString());
        }
        insert.run();
        insert.reset();
    };
    row(QStringLiteral("benchMain"), QStringLiteral("Bench"), {}, {}, {}, {}, {});
    row(QStringLiteral("benchSub"), QStringLiteral("Twenty Challenges"), QStringLiteral("benchMain"), {},
        QStringLiteral("c1"), QStringLiteral("50000"), QStringLiteral("103:1"));
    for (int i = 1; i <= challengeCount; ++i)
        row(QStringLiteral("bench%1").arg(i), QStringLiteral("Challenge %1").arg(i), {}, QStringLiteral("benchSub"),
            QStringLiteral("r%1").arg(i * 7), QStringLiteral("2500"), QStringLiteral("102:1"));
    scope.commit();
}

QQuickItem *openScreen(QQuickWindow *window)
{
    auto *loader = window->findChild<QObject *>(QStringLiteral("screenLoader"));
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

// The delegates the list has made for its items.
int tilesMade(QQuickItem *screen)
{
    QQuickItem *list = nullptr;
    for (QQuickItem *item : screen->findChildren<QQuickItem *>())
        if (item->objectName() == QLatin1String("sbcList"))
            list = item;
    if (!list)
        return 0;
    int n = 0;
    for (QQuickItem *child : list->property("contentItem").value<QQuickItem *>()->childItems())
        n += child->property("itemId").isValid() ? 1 : 0;
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QTemporaryDir delivered;
    QTemporaryDir user;
    growCatalogue(delivered.path());
    platform::setPackagedDataDir(delivered.path());
    platform::setUserDataDir(user.path());
    platform::setAppVersion(QString());
    gameStartup::prepare(app, false);
    settingsStore::setInt(keys::newClub, 1);
    {
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        for (int i = 1; i <= solvedCount; ++i)
            saved.insertSBC(QStringLiteral("bench%1").arg(i * 3), QStringLiteral("benchSub"));
    }

    // the rules alone: the rows and the items of the list
    frameFigures rules;
    QElapsedTimer timer;
    for (int run = 0; run < 50; ++run) {
        timer.restart();
        const QList<sbcListItem> items =
            sbcCatalogue::childItems(sbcCatalogue::childRows(QStringLiteral("benchSub")), QStringLiteral("benchSub"),
                                     [](const QString &path) { return QFile::exists(":/" + path + ".png"); });
        rules.add(double(timer.nsecsElapsed()) / 1e6);
        if (items.size() != challengeCount)
            return 1;
    }

    QQmlApplicationEngine engine;
    if (!gameStartup::loadWindow(engine, QStringLiteral("StartScene")))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    window->show();
    QElapsedTimer clock;
    clock.start();
    untilNextFrame(window, clock);

    // the screen: from the tap on the sub-category to the frame that shows its challenges
    frameFigures screen;
    for (int run = 0; run < 20; ++run) {
        settingsStore::setString(keys::mainCategory, QStringLiteral("benchMain"));
        QQuickItem *previous = openScreen(window);
        screenSwitcher::instance()->switchNow(QStringLiteral("SelectSBC"));
        onSelectSBC *controller = nullptr;
        if (!untilTrue([&] {
                return openScreen(window) != previous && (controller = openScreen(window)->findChild<onSelectSBC *>())
                       && controller->level() == 1;
            }))
            return 2;
        untilNextFrame(window, clock);
        const double start = double(clock.nsecsElapsed()) / 1e6;
        controller->tapItem(0);
        if (!untilTrue([&] { return controller->level() == 2 && tilesMade(openScreen(window)) > 0; }))
            return 3;
        screen.add(untilNextFrame(window, clock) - start);
    }
    std::printf("a list of %d challenges, %d of them solved\n", challengeCount, solvedCount);
    rules.print("rules: rows read and items built");
    screen.print("screen: tap to the frame that shows the list");
    return 0;
}
