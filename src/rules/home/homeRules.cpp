/*
 * Decides what the home screen shows next and where its links lead, without keeping state of its
 * own. The showcase position travels through the caller, as the `next` of one step is the packname
 * of the following one, while the last panel day and the two off switches live in settingsStore.
 * Link targets come from build macros, and two of the pages depend on the platform.
 */
#include "rules/home/homeRules.h"

#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

namespace {
// With start 5 and the first picture at pack 7, the loop stops at i = 2 and returns {7, 1}, as 8
// wraps to 1. Finding none returns pack 0 with start unchanged.
showcaseStep lookFrom(int start, const std::function<bool(const QString &)> &hasPicture)
{
    for (int i = 0; i <= 8; ++i) {
        const int n = start + i;
        if (hasPicture(QStringLiteral("RegularPacks/pack") + QString::number(n)))
            return {n, n + 1 >= 8 ? 1 : n + 1};
    }
    return {0, start};
}
} // namespace

showcaseStep homeRules::setPack(int packname, const std::function<bool(const QString &)> &hasPicture)
{
    // A start of 1 gets no second look, because it would try the same nine packs again.
    const showcaseStep step = lookFrom(packname, hasPicture);
    // the last packs without pictures: the round goes on from pack 1 rather than stopping on the
    // one shown last
    if (step.pack == 0 && packname != 1)
        return lookFrom(1, hasPicture).pack != 0 ? lookFrom(1, hasPicture) : showcaseStep{0, packname};
    return step;
}

bool homeRules::takeNewAppShowing()
{
    const QString today = gameClock::weekdayName();
    if (today == settingsStore::getString(keys::newApp))
        return false;
    settingsStore::setString(keys::newApp, today);
    return true;
}

bool homeRules::soundIsOff()
{
    return settingsStore::getInt(keys::soundOff, 0) != 0;
}

bool homeRules::musicIsOff()
{
    return settingsStore::getInt(keys::musicOff, 0) != 0;
}

namespace {
bool toggle(const QString &key)
{
    // Any stored value but 0 counts as off, so a stored 2 toggles to 0 and returns false.
    const bool nowOff = settingsStore::getInt(key, 0) == 0;
    settingsStore::setInt(key, nowOff ? 1 : 0);
    return nowOff;
}
} // namespace

bool homeRules::toggleSound()
{
    return toggle(keys::soundOff);
}

bool homeRules::toggleMusic()
{
    return toggle(keys::musicOff);
}

QUrl homeRules::address(page which)
{
    switch (which) {
    case page::facebook:
        return QUrl(QStringLiteral(ZEMBRA_FACEBOOK_URL));
    case page::twitter:
        return QUrl(QStringLiteral(ZEMBRA_TWITTER_URL));
    case page::instagram:
        return QUrl(QStringLiteral(ZEMBRA_INSTAGRAM_URL));
    case page::privacy:
        return QUrl(QStringLiteral(ZEMBRA_PRIVACY_URL));
    case page::rating:
        // Android rates through its store's link for this application; elsewhere the game's own page
        if (platform::platformKind() == platform::kind::android)
            return QUrl(QStringLiteral("market://details?id=") + QStringLiteral(ZEMBRA_APP_ID));
        return QUrl(QStringLiteral(ZEMBRA_GAME_STORE_URL));
    case page::store:
        switch (platform::platformKind()) {
        case platform::kind::android:
            return QUrl(QStringLiteral(ZEMBRA_STORE_ANDROID_URL));
        case platform::kind::ios:
            return QUrl(QStringLiteral(ZEMBRA_STORE_IOS_URL));
        case platform::kind::other:
            return QUrl(QStringLiteral(ZEMBRA_STORE_OTHER_URL));
        }
    }
    // Reached only by a value that no case above returns for.
    return QUrl();
}
