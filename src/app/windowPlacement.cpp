#include "app/windowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {
// How much of the window's top must lie on a screen for the place to count as on it: the title
// bar's middle.
constexpr int titleBar = 40;

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Moves a span of `size` starting at `at` inside [low, low + room); a span larger than the room
// starts at low.
int inside(qint64 at, int size, int low, int room)
{
    return int(std::clamp<qint64>(at, low, std::max<qint64>(low, qint64(low) + room - size)));
}
} // namespace

QRect windowPlacement::restored(const QString &stored, QSize minimum, const QList<QRect> &screens)
{
    const QStringList parts = stored.split(QLatin1Char(','));
    if (parts.size() != 4 || screens.isEmpty())
        return {};
    std::optional<int> values[4];
    for (int i = 0; i < 4; ++i)
        if (!(values[i] = wholeNumber(parts[i])))
            return {};
    const qint64 x = *values[0], y = *values[1];
    const int width = *values[2], height = *values[3];
    if (width < minimum.width() || height < minimum.height())
        return {};

    // the screen the stored place stands on, by its title bar; else the main one
    const QRect *screen = nullptr;
    for (const QRect &s : screens) {
        const qint64 middle = x + width / 2;
        if (middle >= s.left() && middle <= s.right() && y >= s.top() && y < qint64(s.top()) + s.height() - titleBar) {
            screen = &s;
            break;
        }
    }
    const bool onScreen = screen != nullptr;
    if (!screen)
        screen = &screens.first();

    // no larger than that screen's free area, and no smaller than the window's least
    const QSize size(std::max(minimum.width(), std::min(width, screen->width())),
                     std::max(minimum.height(), std::min(height, screen->height())));
    // where it stood, moved so that it lies on its screen; a place on no screen comes to the
    // middle of the main one
    const QPoint at = onScreen ? QPoint(inside(x, size.width(), screen->left(), screen->width()),
                                        inside(y, size.height(), screen->top(), screen->height()))
                               : QPoint(screen->left() + (screen->width() - size.width()) / 2,
                                        screen->top() + std::max(0, (screen->height() - size.height()) / 2));
    return {at, size};
}

QRect windowPlacement::restore(const QString &stored, int minimumWidth, int minimumHeight) const
{
    QList<QRect> screens;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    return restored(stored, QSize(minimumWidth, minimumHeight), screens);
}

QRect windowPlacement::firstPlace(QSize design, QSize minimum, const QRect &screen)
{
    if (design.isEmpty() || screen.isEmpty())
        return {};
    // the room under the title bar the window manager puts above the window
    const int roomWidth = screen.width();
    const int roomHeight = std::max(1, screen.height() - titleBar);
    // the game's size, or its shape scaled to the side of the room that holds it back
    QSize fitted = design;
    if (design.width() > roomWidth || design.height() > roomHeight) {
        if (qint64(roomWidth) * design.height() <= qint64(roomHeight) * design.width())
            fitted = QSize(roomWidth, int(qint64(roomWidth) * design.height() / design.width()));
        else
            fitted = QSize(int(qint64(roomHeight) * design.width() / design.height()), roomHeight);
    }
    const QSize size(std::max(minimum.width(), fitted.width()), std::max(minimum.height(), fitted.height()));
    // in the middle, its title bar on the screen
    const int x = screen.left() + std::max(0, (screen.width() - size.width()) / 2);
    const int y = screen.top() + std::max(std::min(titleBar, std::max(0, screen.height() - size.height())),
                                          (screen.height() - size.height()) / 2);
    return {QPoint(x, y), size};
}

QRect windowPlacement::first(int designWidth, int designHeight, int minimumWidth, int minimumHeight) const
{
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return {};
    return firstPlace(QSize(designWidth, designHeight), QSize(minimumWidth, minimumHeight), primary->availableGeometry());
}
