/*
 * Connects the buttons and dialogs of the club screen to clubRules, which does the database work,
 * and to clubPanels, which opens, closes and switches. Deleting the club takes two steps:
 * showDeleteClubDialog() asks, then OkDeleteClub() resets or noDialogDelete() only closes the
 * question. The methods that touch the database catch sqlError themselves and log it, so the
 * exception does not travel on into QML.
 */
#include "club/MyClubController.h"

#include "data/nameRules.h"

#include "club/clubPanels.h"
#include "club/clubRules.h"
#include "data/devLog.h"
#include "shell/music.h"
#include "app/screenSwitcher.h"
#include "data/sqliteDb.h"

MyClubController::MyClubController(QObject *parent) : QObject(parent)
{
    // With this object as receiver, Qt drops the connection when the controller is destroyed, so
    // back presses on later screens do not reach it.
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
        // The signal goes out only for a real change; after a database error the earlier text
        // stays.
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
        // Counted before the click sound, so a failed read gives neither a sound nor a screen
        // change.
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
    clubPanels::show(m_namePanel);
}

void MyClubController::showDeleteClubDialog()
{
    clubPanels::show(m_deletePanel);
}

void MyClubController::noDialogDelete()
{
    clubPanels::close(m_deletePanel);
}

void MyClubController::OkDeleteClub()
{
    try {
        clubRules::resetClub();
        clubPanels::notice(QStringLiteral("Club reseted!"));
        if (music::exists())
            music::instance()->backgroundMusic();
        // The text held so far describes the club just deleted, so it is read again before
        // clubReseted tells the listeners.
        bestPack();
        Q_EMIT clubReseted();
    } catch (const sqlError &e) {
        // nothing was deleted: the transaction rolled back
        qCWarning(lcClub) << "club reset failed:" << e.text();
    }
    // Reached after success and failure alike, so the question does not stay open.
    clubPanels::close(m_deletePanel);
}

bool MyClubController::ConsistsOfWhiteSpace(const QString &s)
{
    return nameRules::ConsistsOfWhiteSpace(s);
}

void MyClubController::setNamePanel(QObject *panel)
{
    if (panel == m_namePanel)
        return;
    m_namePanel = panel;
    Q_EMIT objectsChanged();
}

void MyClubController::setDeletePanel(QObject *panel)
{
    if (panel == m_deletePanel)
        return;
    m_deletePanel = panel;
    Q_EMIT objectsChanged();
}
