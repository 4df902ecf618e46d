#pragma once
// Starts the real game window offscreen for a screen test, finds items by objectName, taps them
// and saves screenshots into $ZEMBRA_SCREENSHOTS when it is set.
// Its time limits (timeoutMs) are the usual ones; it stretches them by testTimeout::ms() itself.
#include "testEnvironment.h"

#include <QPointF>
#include <QQmlApplicationEngine>
#include <QString>
#include <functional>
#include <memory>

class QQuickItem;
class QQuickWindow;

class screenHarness
{
public:
    // Starts the window on firstScreen in a fresh test environment.
    explicit screenHarness(const QString &firstScreen = QStringLiteral("StartScene"));
    // The same in a per-user folder that is already there (a game started again on its files).
    screenHarness(const QString &firstScreen, const QString &userDir);
    ~screenHarness();

    // The window is up, on the screen, with its first screen (or the one the start led on to) open.
    [[nodiscard]] bool loaded() const { return m_started; }
    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    [[nodiscard]] QQmlApplicationEngine &engine() { return m_engine; }
    [[nodiscard]] testEnvironment &environment() { return m_environment; }
    // The open screen's root item.
    [[nodiscard]] QQuickItem *screen() const;
    // The first object under the window with that objectName (screens, dialogs, labels).
    [[nodiscard]] QObject *find(const QString &objectName) const;
    [[nodiscard]] QQuickItem *item(const QString &objectName) const;
    // Taps the middle of a visible item; false when it cannot be found or is not visible.
    bool tap(const QString &objectName);
    bool tapAt(QQuickItem *target, QPointF local = {-1, -1});
    // Presses a key on the window, as a player does (Escape, Tab, Return, the arrows...).
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // What has the keyboard's focus now.
    [[nodiscard]] QQuickItem *focused() const;
    // True when the focus is on the item or on something inside it.
    [[nodiscard]] bool focusIsOn(const QQuickItem *target) const;
    // Presses Tab (Shift+Tab when backwards) until the focus is on the named item or inside it;
    // false when it never gets there.
    bool tabTo(const QString &objectName, bool backwards = false, int maxPresses = 120);
    bool tabTo(const QQuickItem *target, bool backwards = false, int maxPresses = 120);
    // Resizes the window as a player drags it and waits until the stage has its new shape.
    [[nodiscard]] bool resize(int width, int height);
    // Switches by name (any case) and waits until the new screen is open.
    [[nodiscard]] bool switchTo(const QString &name, int timeoutMs = 5000);
    // Waits until the open screen is the named one (case as the game spells it).
    [[nodiscard]] bool waitForScreen(const QString &name, int timeoutMs = 5000);
    // Saves a PNG of the window as <name>.png in $ZEMBRA_SCREENSHOTS; returns the path or "".
    QString screenshot(const QString &name);
    // An item made from a piece of QML (QtQuick and Zembra imported), as if it sat beside the
    // module's files so it sees the game's components, laid on top of the window's content at z;
    // nothing (and the errors in the log) when the QML does not build.
    std::unique_ptr<QQuickItem> makeItem(const QString &body, const QString &name, qreal z);
    // Lets animations and waits run for the given game seconds (scaled by the time source).
    void wait(double gameSeconds);

private:
    void start(const QString &firstScreen);
    bool tabUntil(const std::function<const QQuickItem *()> &target, bool backwards, int maxPresses);

    testEnvironment m_environment;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    bool m_started = false;
};
