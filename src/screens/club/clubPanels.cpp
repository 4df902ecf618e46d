/*
 * Screen changes with a click sound, and toast messages, for the club's controllers.
 */
#include "screens/club/clubPanels.h"

#include "ui/screenSwitcher.h"
#include "ui/music.h"
#include "ui/windowShow.h"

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
