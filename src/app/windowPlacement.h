#pragma once
// Where the desktop window stands when the game starts again. The place kept across starts
// ("windowGeometry": x,y,width,height) is taken back only as far as a screen can show it: never
// larger than the screen's free area (a window far larger than any screen cannot be drawn and
// would stop every start), and always with its title bar on a screen. A value that is no place
// at all (words, too few numbers, a size under the window's least) is not taken back.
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
};
