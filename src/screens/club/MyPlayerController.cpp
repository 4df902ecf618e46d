#include "screens/club/MyPlayerController.h"
#include "rules/cards/cardLooks.h"

#include "screens/club/clubPanels.h"
#include "rules/club/clubRules.h"
#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/playerController.h"
#include "ui/screenSwitcher.h"

#include <QVariantMap>

MyPlayerController::MyPlayerController(QObject *parent) : fadingList(parent)
{
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &MyPlayerController::goBackDialog);
}

void MyPlayerController::componentComplete()
{
    build();
    fadeIn();
}

void MyPlayerController::build()
{
    m_tiles.clear();
    m_ownedTotal = m_catalogueTotal = 0;
    m_lista = playerController::getAllClasses();
    for (const QString &letter : m_lista) {
        int count = 0;
        try {
            dbAccess db;
            db.OpenStaticDB(dbAccess::savedFile());
            count = db.getPlayerCount(letter);
            db.CloseDB();
        } catch (const sqlError &e) {
            qCWarning(lcClub) << e.text();
        }
        const int max = playerController::getClassMax(letter);
        m_ownedTotal += count;
        m_catalogueTotal += max;
        const auto look = cardLooks::setSmallCard(letter);
        m_tiles << QVariantMap{{QStringLiteral("letter"), letter},
                               {QStringLiteral("background"), look ? cardLooks::backgroundUrl(*look) : QString()},
                               {QStringLiteral("name"), playerController::getClassList(letter)},
                               {QStringLiteral("count"), count},
                               {QStringLiteral("max"), max},
                               // an empty class keeps its bar as laid out
                               {QStringLiteral("fill"), count != 0 ? clubRules::fillAmount(count, max) : -1.0},
                               {QStringLiteral("percent"), clubRules::completionText(count, max)}};
    }
    Q_EMIT tilesChanged();
}

void MyPlayerController::goBackDialog()
{
    clubPanels::go(QStringLiteral("MyClub"));
}
