#pragma once
// How the texts of a screen read in the window: the size their letters are drawn at (after a
// text has shrunk itself to fit) and whether any of them is cut short. A failure names the text.
#include <QJSValue>
#include <QLineF>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

#include "testTimeout.h"

namespace textsOnWindow {

inline bool isText(const QQuickItem *item)
{
    return item && item->inherits("QQuickText");
}

// The scale from the item's own units to the window's pixels.
inline double scaleOnWindow(const QQuickItem *item)
{
    return QLineF(item->mapToScene(QPointF(0, 0)), item->mapToScene(QPointF(0, 1))).length();
}

// The pixel size of the text's letters on the window: the font it is drawn with (the fitted one
// when it shrinks to fit) times every scale between it and the window.
inline double shownPixelSize(const QQuickItem *text)
{
    const int drawn = text->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
    return drawn * scaleOnWindow(text);
}

inline bool shown(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    return true;
}

// Every shown text under root with its text cut short, running out of its box (a word too long
// for its line), or drawn smaller than minPixels on the window, as "what it says (why)"; empty
// when every one reads whole.
inline QStringList unreadable(const QQuickItem *root, double minPixels)
{
    QStringList wrong;
    std::function<void(const QQuickItem *)> walk = [&](const QQuickItem *item) {
        if (isText(item) && shown(item) && !item->property("text").toString().trimmed().isEmpty()) {
            const QString says = item->property("text").toString();
            if (item->property("truncated").toBool())
                wrong << QStringLiteral("\"%1\" (cut short in %2x%3 at %4 px)")
                             .arg(says)
                             .arg(item->width() * scaleOnWindow(item), 0, 'f', 0)
                             .arg(item->height() * scaleOnWindow(item), 0, 'f', 0)
                             .arg(shownPixelSize(item), 0, 'f', 1);
            else if (item->property("contentWidth").toDouble() > item->width() + 1
                     || item->property("contentHeight").toDouble() > item->height() + 1)
                wrong << QStringLiteral("\"%1\" (runs out of its %2x%3 box)")
                             .arg(says)
                             .arg(item->width() * scaleOnWindow(item), 0, 'f', 0)
                             .arg(item->height() * scaleOnWindow(item), 0, 'f', 0);
            else if (const double size = shownPixelSize(item); size < minPixels - 0.01)
                wrong << QStringLiteral("\"%1\" (%2 px)").arg(says).arg(size, 0, 'f', 1);
        }
        for (const QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return wrong;
}

// The same, read once the layout has settled: a screen still laying itself out (a delegate sized a
// frame late on a slow machine) is read again until it reads whole or the deadline passes, and
// what is wrong then is wrong for good.
inline QStringList unreadableOnceSettled(const QQuickItem *root, double minPixels, int deadlineMs = 2000)
{
    QStringList wrong;
    (void)QTest::qWaitFor([&] {
        wrong = unreadable(root, minPixels);
        return wrong.isEmpty();
    }, testTimeout::ms(deadlineMs));
    return wrong;
}

} // namespace textsOnWindow
