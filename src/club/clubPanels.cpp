#include "club/clubPanels.h"

#include "app/screenSwitcher.h"
#include "shell/music.h"
#include "shell/windowShow.h"

#include <QVariant>

namespace clubPanels {
void show(QObject *panel)
{
    if (panel)
        QMetaObject::invokeMethod(panel, "showPanel", Q_ARG(QVariant, QVariant(0)));
}

void close(QObject *panel)
{
    if (panel)
        QMetaObject::invokeMethod(panel, "closePanel", Q_ARG(QVariant, QVariant(0)));
}

void go(const QString &screen)
{
    music::click();
    screenSwitcher::instance()->switchTo(screen);
}

void notice(const QString &text)
{
    windowShow::instance()->showToastOnUiThread(text);
}
} // namespace clubPanels
