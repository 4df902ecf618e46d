#pragma once
// Where the desktop window stands when the game starts again. The place kept across starts
// ("windowGeometry": x,y,width,height) is taken back only as far as a screen can show it: never
// larger than the screen's free area (a window far larger than any screen cannot be drawn and
// would stop every start), and always with its title bar on a screen. A value that is no place
// at all (words, too few numbers, a size under the window's least) is not taken back. With no
// place kept, the first window has the game's own portrait size, scaled down (its shape kept) to
// what the main screen's free area shows with a title bar above it, and stands in its middle.
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QRect>
#include <QSize>
#include <QString>

class windowPlacement : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowPlacement)
    QML_SINGLETON

public:
    explicit windowPlacement(QObject *parent = nullptr) : QObject(parent) {}

    // The window's place from the stored text, on screens whose free areas are `screens` (the
    // first is the main one). An empty rectangle when nothing is taken back.
    [[nodiscard]] static QRect restored(const QString &stored, QSize minimum, const QList<QRect> &screens);

    // The same on this machine's screens.
    Q_INVOKABLE [[nodiscard]] QRect restore(const QString &stored, int minimumWidth, int minimumHeight) const;

    // Where a window of the game's size `design` first stands on a screen whose free area is
    // `screen`: as large as the screen shows it whole, never larger than `design` and never
    // smaller than `minimum`, in the screen's middle.
    [[nodiscard]] static QRect firstPlace(QSize design, QSize minimum, const QRect &screen);

    // The same on this machine's main screen; an empty rectangle when it has none.
    Q_INVOKABLE [[nodiscard]] QRect first(int designWidth, int designHeight, int minimumWidth, int minimumHeight) const;
};
