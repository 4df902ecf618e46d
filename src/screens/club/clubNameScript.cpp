/*
 * Keeps the club name shown on the screen in step with the stored one and handles the rename
 * dialog. A name typed in the dialog travels from setClubNameInput through changeDialog to
 * clubRules, and is then read back by updateClubName. Database errors are caught here, so none of
 * them leaves these methods as an exception.
 */
#include "screens/club/clubNameScript.h"

#include "rules/data/nameRules.h"

#include "screens/club/clubPanels.h"
#include "rules/club/clubRules.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/sqliteDb.h"
#include "ui/screenWrites.h"

// The label starts with the default name, so a stored name equal to it sends no clubNameChanged at
// start.
clubNameScript::clubNameScript(QObject *parent)
    : QObject(parent), m_clubName(keys::defaultClubName), m_namePanel(new panelControl(this))
{
}

void clubNameScript::componentComplete()
{
    try {
        setShown(clubRules::clubName());
        if (clubRules::takeFirstStartPrompt())
            showChangeNameDialog();
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the club-name prompt"));
    }
}

void clubNameScript::setShown(const QString &name)
{
    if (name == m_clubName)
        return;
    m_clubName = name;
    Q_EMIT clubNameChanged();
}

void clubNameScript::updateClubName()
{
    try {
        setShown(clubRules::clubName());
        if (clubRules::takePromptAfterUpdate())
            showChangeNameDialog();
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the club-name prompt"));
    }
}

void clubNameScript::showName()
{
    try {
        setShown(clubRules::clubName());
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
}

void clubNameScript::showChangeNameDialog()
{
    m_namePanel->show();
}

void clubNameScript::changeDialog()
{
    try {
        // A false result leaves the label as it was. The dialog closes in every case, because the
        // call after the try block also runs after a caught error.
        if (clubRules::storeClubName(m_clubNameInput))
            updateClubName();
    } catch (const sqlError &e) {
        // the old name stays, and the player is told so instead of finding it there later
        qCWarning(lcClub) << "the club name was not stored:" << e.text();
        clubPanels::notice(notStoredNotice);
    }
    hideChangeNameDialog();
}

void clubNameScript::hideChangeNameDialog()
{
    m_namePanel->close();
    Q_EMIT promptClosed();
}

bool clubNameScript::ConsistsOfWhiteSpace(const QString &s)
{
    return nameRules::ConsistsOfWhiteSpace(s);
}

void clubNameScript::setClubNameInput(const QString &text)
{
    if (text == m_clubNameInput)
        return;
    m_clubNameInput = text;
    Q_EMIT clubNameInputChanged();
}
