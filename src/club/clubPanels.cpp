#include "club/clubPanels.h"

#include "app/screenSwitcher.h"
#include "app/survivors.h"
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
    survivors::buttonClick();
    screenSwitcher::instance()->switchTo(screen);
}

void notice(const QString &text)
{
    windowShow::instance()->showToastOnUiThread(text);
}
} // namespace clubPanels

#include "data/timeSource.h"

#include <QPropertyAnimation>
#include <QQuickItem>

void clubPanels::fadeIn(QQuickItem *list)
{
    if (!list)
        return;
    list->setOpacity(0);
    auto *fade = new QPropertyAnimation(list, "opacity", list);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(timeSource::ms(0.8));
    fade->setEasingCurve(QEasingCurve::OutQuad);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
