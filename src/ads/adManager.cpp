/*
 * Holds the one current manager in a QPointer, which managers claim and give up themselves, and
 * shows a due interstitial through it.
 */
#include "ads/adManager.h"

#include "ads/adRules.h"

#include <QPointer>

namespace {
QPointer<adManager> &theManager()
{
    static QPointer<adManager> manager;
    return manager;
}
} // namespace

adManager::adManager(QObject *parent) : QObject(parent) {}

adManager::~adManager()
{
    stepDown();
}

adManager *adManager::instance()
{
    return theManager().data();
}

bool adManager::becomeInstance()
{
    if (theManager() && theManager() != this)
        return false;
    theManager() = this;
    return true;
}

void adManager::stepDown()
{
    // A manager that was refused the place is destroyed too, and must not clear another's.
    if (theManager() == this)
        theManager() = nullptr;
}

void adManager::showWhenDue()
{
    adManager *ads = instance();
    if (ads && adRules::takeDueInterstitial())
        ads->ShowInterstitial();
}
