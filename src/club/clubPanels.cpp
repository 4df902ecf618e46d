/*
 * Forwards to the shared screen switcher and toast window; the click sound is asked for before the
 * switch.
 */
#include "club/clubPanels.h"

#include "app/screenSwitcher.h"
#include "shell/music.h"
#include "shell/windowShow.h"

namespace clubPanels {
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
