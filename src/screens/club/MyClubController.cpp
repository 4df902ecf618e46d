#include "screens/club/MyClubController.h"

#include "rules/data/nameRules.h"

#include "screens/club/clubPanels.h"
#include "rules/club/clubRules.h"
#include "rules/data/devLog.h"
#include "ui/music.h"
#include "ui/screenSwitcher.h"
#include "rules/data/sqliteDb.h"

MyClubController::MyClubController(QObject *parent) : QObject(parent), m_deletePanel(new panelControl(this))
{
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &MyClubController::goBackDialog);
}

void MyClubController::componentComplete()
{
    bestPack();
}

void MyClubController::bestPack()
{
    try {
        const QString text = clubRules::bestPackText();
        if (text != m_bestPackText) {
            m_bestPackText = text;
            Q_EMIT bestPackTextChanged();
        }
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
}

void MyClubController::goBackDialog()
{
    clubPanels::go(QStringLiteral("StartScene"));
}

void MyClubController::ShowSavedPacks()
{
    try {
        const int packs = clubRules::savedPackCount();
        music::click();
        if (packs == 0)
            clubPanels::notice(QStringLiteral("No saved packs!"));
        else
            screenSwitcher::instance()->switchTo(QStringLiteral("ShowPacks"));
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
}

void MyClubController::myPlayersDialog()
{
    clubPanels::go(QStringLiteral("myPlayers"));
}

void MyClubController::showChangeNameDialog()
{
    if (m_namePanel)
        m_namePanel->show();
}

void MyClubController::showDeleteClubDialog()
{
    m_deletePanel->show();
}

void MyClubController::noDialogDelete()
{
    m_deletePanel->close();
}

void MyClubController::OkDeleteClub()
{
    try {
        clubRules::resetClub();
        clubPanels::notice(QStringLiteral("Club reseted!"));
        if (music::exists())
            music::instance()->backgroundMusic();
        bestPack();
        Q_EMIT clubReseted();
    } catch (const sqlError &e) {
        // nothing was deleted: the transaction rolled back
        qCWarning(lcClub) << "club reset failed:" << e.text();
        clubPanels::notice(QStringLiteral("FAILED: Club could not be reset!\nNothing was deleted."));
    }
    m_deletePanel->close();
}

bool MyClubController::ConsistsOfWhiteSpace(const QString &s)
{
    return nameRules::ConsistsOfWhiteSpace(s);
}

void MyClubController::setNamePanel(panelControl *panel)
{
    if (panel == m_namePanel)
        return;
    m_namePanel = panel;
    Q_EMIT namePanelChanged();
}
