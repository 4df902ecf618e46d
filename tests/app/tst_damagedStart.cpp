// A start of the game with damaged files in the player's folder: the window comes up, the player's
// file is repaired, and a notice on screen says once what was kept and where the old file is.
#include "app/gameStartup.h"
#include "rules/data/catalogueCopy.h"
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "savedFileFixture.h"
#include "ui/windowShow.h"
#include "testEnvironment.h"
#include "testTimeout.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZembraPlugin)

using namespace savedFileFixture;

namespace {

// One start of the game, as main() does it, shown offscreen.
class gameRun
{
public:
    gameRun()
    {
        gameStartup::prepare(*qGuiApp, false);
        m_loaded = gameStartup::loadWindow(m_engine);
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
        if (m_window) {
            m_window->show();
            m_exposed = QTest::qWaitForWindowExposed(m_window, testTimeout::ms(5000));
        }
    }
    ~gameRun()
    {
        if (auto *loader = m_window ? m_window->findChild<QObject *>(QStringLiteral("screenLoader")) : nullptr)
            loader->setProperty("source", QUrl());
    }
    [[nodiscard]] bool started() const { return m_loaded && m_window && m_exposed; }
    // Saves <name>.png in $ZEMBRA_SCREENSHOTS when it is set, once the notice is fully shown.
    void screenshot(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("ZEMBRA_SCREENSHOTS");
        if (folder.isEmpty() || !m_window)
            return;
        auto *box = m_window->findChild<QQuickItem *>(QStringLiteral("toastBox"));
        if (box && !QTest::qWaitFor([box] { return box->opacity() > 0.99; }, testTimeout::ms(3000)))
            qWarning("%s.png shows the notice before it is fully shown", qPrintable(name));
        m_window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    [[nodiscard]] QString text(const char *objectName) const
    {
        auto *item = m_window ? m_window->findChild<QQuickItem *>(QString::fromLatin1(objectName)) : nullptr;
        if (!item) // made by a Repeater or a Loader: look through the visual tree
            item = find(m_window ? m_window->contentItem() : nullptr, QString::fromLatin1(objectName));
        return item ? item->property("text").toString() : QString();
    }

private:
    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *found = find(child, name))
                return found;
        return nullptr;
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    bool m_loaded = false;
    bool m_exposed = false;
};

qsizetype noticesAboutTheSavedGame()
{
    qsizetype count = 0;
    for (const QString &notice : windowShow::instance()->history())
        count += notice.contains(QLatin1String("saved game")) ? 1 : 0;
    return count;
}

} // namespace

class tst_damagedStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePlayerIsToldOnceWhatWasKept_data()
    {
        QTest::addColumn<bool>("wholeFile");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("clubShown");
        QTest::addColumn<QString>("screenshot");
        // found by the look at start, before the first screen
        QTest::newRow("random bytes over the whole file") << true << "could not be read, so a new game has started"
                                                          << keys::defaultClubName << "StartScene-savedGameUnreadable";
        // found by the full check after the first frame
        QTest::newRow("one page of the collection overwritten") << false << "Kept: %1 cards, 40 saved packs" << clubName
                                                                << "StartScene-savedGameRebuilt";
    }
    void thePlayerIsToldOnceWhatWasKept()
    {
        QFETCH(bool, wholeFile);
        QFETCH(QString, told);
        QFETCH(QString, clubShown);
        QFETCH(QString, screenshot);
        testEnvironment env;
        gameClock::setToday(QDate(2024, 5, 1));
        seedClub();
        const QString path = env.userFile(dbAccess::savedFile());
        qint64 lostPage = 0;
        if (wholeFile) {
            writeBytes(path, noise(bytesOf(path).size(), 61));
        } else {
            const auto leaves = pagesOf(path, "savedPlayers", "leaf");
            const page lost = leaves.at(leaves.size() / 2);
            overwritePages(path, {lost.number}, 62);
            lostPage = lost.number;
            told = told.arg(QLocale(QLocale::English).toString(cards - lost.entries));
        }
        const QByteArray damaged = bytesOf(path);
        windowShow::instance()->clearHistory();
        const QString kept = env.userFile("saved19-damaged-2024-05-01.db");
        {
            gameRun game;
            QVERIFY(game.started());
            QTRY_VERIFY_WITH_TIMEOUT(game.text("toastText").contains(kept), testTimeout::ms(20000));
            const QString shown = game.text("toastText");
            QVERIFY2(shown.contains(told), qPrintable(shown));
            QCOMPARE(game.text("clubName"), clubShown);
            QCOMPARE(noticesAboutTheSavedGame(), 1);
            game.screenshot(screenshot);
        }
        if (wholeFile) {
            QCOMPARE(bytesOf(kept), damaged);
        } else {
            // the game ran on it until the full check: kept as it was then, the damaged page as it was
            const qint64 size = pageSize(kept);
            QCOMPARE(bytesOf(kept).mid((lostPage - 1) * size, size), damaged.mid((lostPage - 1) * size, size));
        }
        QCOMPARE(settingsStore::getString(keys::clubName, keys::defaultClubName), clubShown);

        // the next start has nothing to tell
        {
            gameRun again;
            QVERIFY(again.started());
            QCOMPARE(noticesAboutTheSavedGame(), 1);
        }
        QVERIFY(!QFile::exists(env.userFile("saved19-damaged-2024-05-01-2.db")));
    }

    void aDamagedCatalogueCopyIsReplacedByTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("players19.db") << dbAccess::playersFile();
        QTest::newRow("info19.db") << dbAccess::infoFile();
    }
    void aDamagedCatalogueCopyIsReplacedByTheStart()
    {
        QFETCH(QString, file);
        testEnvironment env;
        gameStartup::prepare(*qGuiApp, false);
        {
            dbAccess first; // the first screen that reads the catalogue
            first.OpenDB(file);
        }
        const QString working = env.userFile(file);
        const QByteArray delivered = bytesOf(testEnvironment::deliveredDir() + "/" + file);
        QCOMPARE(bytesOf(working), delivered);
        writeBytes(working, noise(delivered.size(), 63));
        catalogueCopy::forget(); // as at the next start
        gameStartup::prepare(*qGuiApp, false);
        QCOMPARE(bytesOf(working), delivered);
    }
};

QTEST_MAIN(tst_damagedStart)
#include "tst_damagedStart.moc"
