/*
 * Keeps the club name label in step with the stored name and runs the rename dialog.
 * changeDialog() stores the typed text, rereads the name through updateClubName() and then closes
 * the dialog. Closing also asks the home screen's homeButtons object, if one is found, to check
 * the daily reward, so the reward follows the name prompt instead of covering it.
 */
#include "club/clubNameScript.h"

#include "data/nameRules.h"

#include "club/clubPanels.h"
#include "club/clubRules.h"
#include "data/devLog.h"
#include "data/settingsKeys.h"
#include "data/sqliteDb.h"

// Starting from the default name gives the label a text before the first read, and setShown() then
// signals only if the stored name differs.
clubNameScript::clubNameScript(QObject *parent) : QObject(parent), m_clubName(keys::defaultClubName) {}

void clubNameScript::componentComplete()
{
    try {
        // The name is read first; if that throws, the first-start prompt is not taken and can
        // still come at a later opening.
        setShown(clubRules::clubName());
        if (clubRules::takeFirstStartPrompt())
            showChangeNameDialog();
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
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
        qCWarning(lcClub) << e.text();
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
    clubPanels::show(m_namePanel);
}

void clubNameScript::changeDialog()
{
    try {
        // The label is reread only when the name was really stored.
        if (clubRules::storeClubName(m_clubNameInput))
            updateClubName();
    } catch (const sqlError &e) {
        qCWarning(lcClub) << e.text();
    }
    // Closes the dialog whether or not the name was stored, and this also starts the reward check.
    hideChangeNameDialog();
}

void clubNameScript::hideChangeNameDialog()
{
    clubPanels::close(m_namePanel);
    if (!m_canvas)
        return;
    // the daily gift follows the first-start prompt on the home screen, when the home screen has one
    QObject *homeButtons = m_canvas->objectName() == QLatin1String("homeButtons")
        ? m_canvas.data()
        : m_canvas->findChild<QObject *>(QStringLiteral("homeButtons"));
    // A QML function with an untyped parameter is registered as taking QVariant, a typed one as
    // bool. The signature is looked up first because invokeMethod needs matching argument types;
    // with neither form present, nothing is called.
    if (homeButtons && homeButtons->metaObject()->indexOfMethod("checkDailyReward(QVariant)") >= 0)
        QMetaObject::invokeMethod(homeButtons, "checkDailyReward", Q_ARG(QVariant, QVariant(true)));
    else if (homeButtons && homeButtons->metaObject()->indexOfMethod("checkDailyReward(bool)") >= 0)
        QMetaObject::invokeMethod(homeButtons, "checkDailyReward", Q_ARG(bool, true));
}

bool clubNameScript::ConsistsOfWhiteSpace(const QString &s)
{
    return nameRules::ConsistsOfWhiteSpace(s);
}

void clubNameScript::setNamePanel(QObject *panel)
{
    if (panel == m_namePanel)
        return;
    m_namePanel = panel;
    Q_EMIT objectsChanged();
}

void clubNameScript::setCanvas(QObject *canvas)
{
    if (canvas == m_canvas)
        return;
    m_canvas = canvas;
    Q_EMIT objectsChanged();
}

void clubNameScript::setClubNameInput(const QString &text)
{
    if (text == m_clubNameInput)
        return;
    m_clubNameInput = text;
    Q_EMIT clubNameInputChanged();
}
