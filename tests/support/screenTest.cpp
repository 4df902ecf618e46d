/*
 * Runs the game's real window inside a test and drives it as a player would, with clicks, key
 * presses and resizes. A constructor loads the window and waits for a screen; only then is the
 * harness marked as started. Lookups go through the window by object name, and the item found is
 * what the taps and the Tab walk work on. Waiting is done by polling conditions with the event
 * loop running, so bindings, loads and focus changes can settle between checks. The window belongs
 * to the QML engine, and without it most calls return false, null or an empty string.
 */
#include "screenTest.h"

#include "app/gameStartup.h"
#include "ui/inputMode.h"
#include "ui/screenSwitcher.h"
#include "rules/data/timeSource.h"
#include "testTimeout.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the statically linked plugin so that the linker keeps it; QML's "import Zembra"
// depends on it in a static build.
Q_IMPORT_QML_PLUGIN(ZembraPlugin)

screenHarness::screenHarness(const QString &firstScreen)
{
    start(firstScreen);
}

screenHarness::screenHarness(const QString &firstScreen, const QString &userDir) : m_environment(userDir)
{
    start(firstScreen);
}

// Each failed step returns early and leaves m_started unset, so a half-open game doesn't count as
// started.
void screenHarness::start(const QString &firstScreen)
{
    // every game starts with the mouse: no ring until the first key
    inputMode::instance()->setKeyboard(false);
    gameStartup::prepare(*qGuiApp, false);
    if (!gameStartup::loadWindow(m_engine, firstScreen))
        return;
    const auto roots = m_engine.rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window)
        return;
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window, testTimeout::ms(5000))) {
        qWarning("the game's window never came on the screen");
        return;
    }
    // a start may lead on to another screen (the results of a pack torn before the game was killed)
    const QString first = screenSwitcher::canonicalName(firstScreen);
    // Another screen than the one asked for is accepted too, but only after the full wait for the
    // first has run out.
    if (!waitForScreen(first) && !screen()) {
        qWarning("the game's window never opened a screen (%s first)", qPrintable(first));
        return;
    }
    m_started = true;
}

screenHarness::~screenHarness()
{
    // drop the open screen before the engine goes, so its controllers end while their engine lives
    if (auto *loader = m_window ? m_window->findChild<QObject *>(QStringLiteral("screenLoader")) : nullptr)
        loader->setProperty("source", QUrl());
}

QQuickItem *screenHarness::screen() const
{
    auto *loader = m_window ? m_window->findChild<QObject *>(QStringLiteral("screenLoader")) : nullptr;
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

namespace {
// Items made by a Repeater or a view are visual children without being QObject children.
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
} // namespace

// Tries the window itself, then its QObject tree, then the visual tree depth first; if several
// objects share a name, the first one met wins.
QObject *screenHarness::find(const QString &objectName) const
{
    if (!m_window)
        return nullptr;
    if (m_window->objectName() == objectName)
        return m_window;
    if (QObject *found = m_window->findChild<QObject *>(objectName))
        return found;
    return findVisual(m_window->contentItem(), objectName);
}

QQuickItem *screenHarness::item(const QString &objectName) const
{
    return qobject_cast<QQuickItem *>(find(objectName));
}

// A negative x means the middle of the target, whatever y is: a 200 x 50 item is clicked at (100,
// 25). True says that the click was sent, not that the target got it, since an item lying on top
// may take it.
bool screenHarness::tapAt(QQuickItem *target, QPointF local)
{
    if (!target || !target->isVisible() || !m_window)
        return false;
    if (local.x() < 0)
        local = QPointF(target->width() / 2, target->height() / 2);
    const QPointF scenePoint = target->mapToScene(local);
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
    return true;
}

bool screenHarness::tap(const QString &objectName)
{
    return tapAt(item(objectName));
}

void screenHarness::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (m_window)
        QTest::keyClick(m_window, key, modifiers);
}

QQuickItem *screenHarness::focused() const
{
    return m_window ? m_window->activeFocusItem() : nullptr;
}

// Walks up from the focused item, so focus on a part inside the target counts as focus on the
// target.
bool screenHarness::focusIsOn(const QQuickItem *target) const
{
    if (!target)
        return false;
    for (const QQuickItem *at = focused(); at; at = at->parentItem())
        if (at == target)
            return true;
    return false;
}

bool screenHarness::tabTo(const QString &objectName, bool backwards, int maxPresses)
{
    // found again on every press: a list may make the item only when it scrolls into view
    return tabUntil([&] { return item(objectName); }, backwards, maxPresses);
}

bool screenHarness::tabTo(const QQuickItem *target, bool backwards, int maxPresses)
{
    return tabUntil([target] { return target; }, backwards, maxPresses);
}

// Looks before the first press and again after the last: maxPresses of 3 gives up to four looks
// and three presses, and 0 only checks the present focus.
bool screenHarness::tabUntil(const std::function<const QQuickItem *()> &target, bool backwards, int maxPresses)
{
    for (int press = 0; press <= maxPresses; ++press) {
        if (focusIsOn(target()))
            return true;
        if (press < maxPresses) {
            key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QTest::qWait(1);
        }
    }
    return false;
}

bool screenHarness::resize(int width, int height)
{
    if (!m_window)
        return false;
    m_window->resize(width, height);
    QQuickItem *stage = item(QStringLiteral("stage"));
    // A square counts as portrait: at 800 x 800 the stage must not be wider than it is high.
    const bool landscape = width > height;
    return QTest::qWaitFor(
        [&] {
            return m_window->width() == width && m_window->height() == height && stage
                && (stage->width() > stage->height()) == landscape;
        },
        testTimeout::ms(5000));
}

bool screenHarness::switchTo(const QString &name, int timeoutMs)
{
    // Read before the switch is asked for, so one that completes at once is still noticed. The
    // name alone would not do: on a switch to the screen already open it would match straight
    // away. Each of the two waits has the whole timeout to itself.
    const int before = screenSwitcher::instance()->switchCount();
    if (!screenSwitcher::instance()->switchTo(name))
        return false;
    return QTest::qWaitFor([&] { return screenSwitcher::instance()->switchCount() > before; }, testTimeout::ms(timeoutMs))
        && waitForScreen(screenSwitcher::canonicalName(name), timeoutMs);
}

bool screenHarness::waitForScreen(const QString &name, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            // Fetched anew on each poll, because the loader replaces its item during a switch. The
            // name has to be the canonical one, as both comparisons are exact.
            QQuickItem *open = screen();
            return open && open->objectName() == name && screenSwitcher::instance()->currentScreen() == name;
        },
        testTimeout::ms(timeoutMs));
}

// An empty result means that ZEMBRA_SCREENSHOTS is unset, there is no window or the save failed.
QString screenHarness::screenshot(const QString &name)
{
    const QString dir = qEnvironmentVariable("ZEMBRA_SCREENSHOTS");
    if (dir.isEmpty() || !m_window)
        return QString();
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    const QImage image = m_window->grabWindow();
    return image.save(path) ? path : QString();
}

std::unique_ptr<QQuickItem> screenHarness::makeItem(const QString &body, const QString &name, qreal z)
{
    QQmlComponent component(&m_engine);
    component.setData(("import QtQuick\nimport Zembra\n" + body).toUtf8(),
                      QUrl(QStringLiteral("qrc:/qt/qml/Zembra/%1.qml").arg(name)));
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item) {
        qWarning() << component.errors();
        return nullptr;
    }
    // Sets the visual parent only, which gets the item drawn; the returned pointer still owns it
    // and should be released before the harness and its engine go.
    item->setParentItem(m_window->contentItem());
    item->setZ(z);
    return std::unique_ptr<QQuickItem>(item);
}

void screenHarness::wait(double gameSeconds)
{
    // At least 1 ms, so the event loop is given time even when the game time comes to 0 ms.
    QTest::qWait(std::max(1, timeSource::ms(gameSeconds)));
}
