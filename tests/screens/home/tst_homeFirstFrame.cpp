// The home screen's first frame: the menu with the club's name as stored, and nothing that frame
// does not show. The club-name prompt, the gift, the settings and the news are made after it, and
// no Qt Quick Controls are loaded before it. Each run of the game has one first frame: one window
// per test process.
#include "screenTest.h"
#include "testTimeout.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

QQuickItem *findVisual(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findVisual(child, objectName))
            return found;
    return nullptr;
}

// Calls back at every frame the game's window swaps onto the screen, from the moment it is shown
// (the software renderer swaps on the window's own thread).
class windowWatch : public QObject
{
public:
    explicit windowWatch(std::function<void(QQuickWindow *)> swapped) : m_swapped(std::move(swapped))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *target, QEvent *event) override
    {
        // the type first: a window being destroyed still sends events from its QWindow part, when
        // it is no longer a QQuickWindow to cast to
        if (event->type() != QEvent::Show)
            return false;
        auto *window = qobject_cast<QQuickWindow *>(target);
        if (window && !m_watched.contains(window)) {
            m_watched << window;
            connect(window, &QQuickWindow::frameSwapped, this, [this, window] { m_swapped(window); }, Qt::DirectConnection);
        }
        return false;
    }

private:
    std::function<void(QQuickWindow *)> m_swapped;
    QList<QQuickWindow *> m_watched;
};

// The libraries and plugins the process has mapped.
QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    return maps.readAll();
}

// Whether the process has Qt Quick Controls' style loaded (what a first import of them brings).
bool controlsLoaded()
{
    const QByteArray text = mappedFiles();
    return text.contains("quickcontrols2basicstyleplugin") || text.contains("libQt6QuickControls2Basic");
}

// Whether the controls' own library is in the process (a game linked with it loads it at start).
bool controlsLibraryLoaded()
{
    return mappedFiles().contains("libQt6QuickControls2.so");
}

// Whether a style other than Basic came with the controls (the platform's default, Fusion here).
bool otherStyleLoaded()
{
    const QByteArray text = mappedFiles();
    for (const char *style : {"Fusion", "fusion", "Material", "material", "Universal", "universal", "Imagine", "imagine"})
        if (text.contains(QByteArray("libQt6QuickControls2") + style) || text.contains(QByteArray("quickcontrols2") + style))
            return true;
    return false;
}

// Image.Ready, as an Image tells its status
constexpr int imageReady = 1;

const QStringList laterParts{QStringLiteral("clubNameDialogPanel"), QStringLiteral("giftPanel"),
                             QStringLiteral("settingsPanel"), QStringLiteral("newAppPanel")};

} // namespace

class tst_homeFirstFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstFrameIsTheMenuWithTheClubsName()
    {
        QVERIFY(!controlsLoaded());
        QTemporaryDir dir;
        {
            testEnvironment env(dir.path());
            settingsStore::setString(keys::clubName, QStringLiteral("Wide Wanderers"));
            // today's visit made: nothing comes over the menu
            settingsStore::setInt(keys::newClub, 1);
            settingsStore::setString(keys::newApp, gameClock::weekdayName());
            settingsStore::setInt(keys::giftDay, gameClock::dayOfYear());
            settingsStore::setInt(keys::currentGiftDay, 1);
        }
        // what stands in the window as its first frame is swapped onto the screen
        bool drawn = false;
        QString pill;
        QStringList made;
        bool menuThere = false;
        bool controlsAtFrame = true;
        bool controlsLibraryAtFrame = true;
        // the showcase's pack: faded out on the first frame, so neither decoded nor named for it
        QString pictureAtFrame = QStringLiteral("unread");
        QString packNameAtFrame = QStringLiteral("unread");
        qreal packOpacityAtFrame = -1;
        windowWatch watch([&](QQuickWindow *window) {
            if (drawn)
                return;
            drawn = true;
            QQuickItem *content = window->contentItem();
            if (QQuickItem *label = findVisual(content, QStringLiteral("clubName")))
                pill = label->property("text").toString();
            for (const QString &name : laterParts)
                if (findVisual(content, name))
                    made << name;
            QQuickItem *packs = findVisual(content, QStringLiteral("packsButton"));
            menuThere = packs && packs->isVisible() && packs->width() > 0;
            controlsAtFrame = controlsLoaded();
            controlsLibraryAtFrame = controlsLibraryLoaded();
            if (QQuickItem *picture = findVisual(content, QStringLiteral("pack2"))) {
                pictureAtFrame = picture->property("source").toString();
                packOpacityAtFrame = picture->opacity();
            }
            if (QQuickItem *name = findVisual(content, QStringLiteral("packname")))
                packNameAtFrame = name->property("text").toString();
        });

        screenHarness game(QStringLiteral("StartScene"), dir.path());
        QVERIFY(game.loaded());
        QTRY_VERIFY_WITH_TIMEOUT(drawn, testTimeout::ms(5000));
        QCOMPARE(pill, QStringLiteral("Wide Wanderers"));
        QVERIFY(menuThere);
        QCOMPARE(made, QStringList());
        QVERIFY(!controlsAtFrame);
        QVERIFY(!controlsLibraryAtFrame);
        QCOMPARE(packOpacityAtFrame, 0.0);
        QCOMPARE(pictureAtFrame, QString());
        QCOMPARE(packNameAtFrame, QString());

        // after the frame: the rest of the screen, and the menu answers
        for (const QString &name : laterParts)
            QTRY_VERIFY2_WITH_TIMEOUT(game.item(name), qPrintable(name), testTimeout::ms(5000));
        QVERIFY(controlsLoaded());
        // the panels' controls are drawn in the game's style
        QVERIFY(!otherStyleLoaded());
        // and the pack comes in, picture and name, as it fades up
        QQuickItem *picture = game.item(QStringLiteral("pack2"));
        QVERIFY(picture);
        QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), imageReady, testTimeout::ms(5000));
        QVERIFY(!picture->property("source").toString().isEmpty());
        QVERIFY(!game.item(QStringLiteral("packname"))->property("text").toString().isEmpty());
        QCOMPARE(game.item(QStringLiteral("clubName"))->property("text").toString(), QStringLiteral("Wide Wanderers"));
        QVERIFY(game.tap(QStringLiteral("packsButton")));
        QVERIFY(game.waitForScreen(QStringLiteral("SelectPack")));
    }
};

QTEST_MAIN(tst_homeFirstFrame)
#include "tst_homeFirstFrame.moc"
