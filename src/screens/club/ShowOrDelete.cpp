#include "screens/club/ShowOrDelete.h"

#include "screens/club/clubPanels.h"
#include "rules/club/clubRules.h"
#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "ui/music.h"
#include "ui/screenWrites.h"

ShowOrDelete::ShowOrDelete(QObject *parent) : QObject(parent), m_myPanel(new panelControl(this))
{
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &ShowOrDelete::back);
}

void ShowOrDelete::back()
{
    if (!m_homeScene.isEmpty())
        clubPanels::go(m_homeScene);
}

void ShowOrDelete::showPanel()
{
    // a tile opens the dialog of its screen
    (m_canvas ? m_canvas->myPanel() : m_myPanel)->show();
    if (m_canvas)
        m_canvas->setSelectedPackObject(m_tileName);
}

void ShowOrDelete::showPack()
{
    if (!screenWrites::setString(keys::choosenPack, m_selected))
        return;
    clubPanels::notice(QStringLiteral("Pack Loaded!"));
    clubPanels::go(QStringLiteral("LoadSavedPack"));
}

void ShowOrDelete::showSquad()
{
    if (screenWrites::setString(keys::choosenSquad, m_selected))
        clubPanels::go(QStringLiteral("CreateSquad"));
}

void ShowOrDelete::deletePack()
{
    try {
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        db.DeleteRowSavedPack(m_selected);
        db.CloseDB();
        music::click();
        if (clubRules::savedPackCount() > 0) {
            screenSwitcher::instance()->switchTo(QStringLiteral("ShowPacks"));
        } else {
            screenSwitcher::instance()->switchTo(QStringLiteral("StartScene"));
            clubPanels::notice(QStringLiteral("No more saved packs found!"));
        }
        clubPanels::notice(QStringLiteral("Pack Deleted!"));
    } catch (const sqlError &e) {
        qCWarning(lcClub) << "cannot delete the pack" << m_selected << e.text();
        clubPanels::notice(packNotDeletedNotice);
    }
}

void ShowOrDelete::deleteSquad()
{
    try {
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        db.DeleteRowSavedSquad(m_selected);
        db.CloseDB();
        music::click();
        if (clubRules::savedSquadCount() == 0)
            clubPanels::notice(QStringLiteral("No more saved squads found!"));
        screenSwitcher::instance()->switchTo(QStringLiteral("SquadBuilderMain"));
        clubPanels::notice(QStringLiteral("Squad Deleted!"));
    } catch (const sqlError &e) {
        qCWarning(lcClub) << "cannot delete the squad" << m_selected << e.text();
        clubPanels::notice(squadNotDeletedNotice);
    }
}

void ShowOrDelete::closePanel()
{
    m_myPanel->close();
}

void ShowOrDelete::backButton()
{
    clubPanels::go(QStringLiteral("MyClub"));
}

void ShowOrDelete::onClick()
{
    if (screenWrites::setString(keys::mySelectedPlayers, m_tileName)
        && screenWrites::setString(keys::mySelectedPercent, m_percentText) && screenWrites::setInt(keys::maxPack, 0))
        clubPanels::go(QStringLiteral("ShowMyPlayers"));
}

void ShowOrDelete::setCanvas(ShowOrDelete *canvas)
{
    m_canvas = canvas;
    Q_EMIT objectsChanged();
}

void ShowOrDelete::setSelectedPackObject(const QString &name)
{
    if (name == m_selected)
        return;
    m_selected = name;
    Q_EMIT selectedPackObjectChanged();
}

void ShowOrDelete::setHomeScene(const QString &scene)
{
    if (scene == m_homeScene)
        return;
    m_homeScene = scene;
    Q_EMIT homeSceneChanged();
}

void ShowOrDelete::setTileName(const QString &name)
{
    if (name == m_tileName)
        return;
    m_tileName = name;
    Q_EMIT tileChanged();
}

void ShowOrDelete::setPercentText(const QString &text)
{
    if (text == m_percentText)
        return;
    m_percentText = text;
    Q_EMIT tileChanged();
}
