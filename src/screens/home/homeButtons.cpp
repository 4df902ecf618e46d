#include "screens/home/homeButtons.h"

#include "rules/home/homeRules.h"
#include "ui/music.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"
#include "ui/survivors.h"
#include "rules/data/devLog.h"
#include "rules/data/platform.h"
#include "rules/data/sqliteDb.h"
#include "rules/packs/packCatalogue.h"

#include <QDesktopServices>
#include <QFile>

namespace {
// The showcase's first picture, the one the screen is drawn with.
constexpr int designPack = 1;
const QString noticeNotSaved = QStringLiteral("The setting could not be saved, try again!");

music *theMusic()
{
    return qobject_cast<music *>(survivors::find(QStringLiteral("music")));
}

bool hasPicture(const QString &path)
{
    return QFile::exists(QStringLiteral(":/") + path + QStringLiteral(".png"));
}
} // namespace

homeButtons::homeButtons(QObject *parent)
    : QObject(parent), m_settingsPanel(new panelControl(this)), m_newAppPanel(new panelControl(this))
{
    showPack(designPack);
    connect(m_newAppPanel, &panelControl::shownChanged, this, &homeButtons::updateNewAppShowing);
    connect(m_newAppPanel, &panelControl::showPendingChanged, this, &homeButtons::updateNewAppShowing);
    connect(m_newAppPanel, &panelControl::closed, this, [this] {
        // put aside for the club-name prompt is not closed: the panel comes again after the prompt
        if (!m_newAppDue)
            Q_EMIT newAppClosed();
    });
}

void homeButtons::componentComplete()
{
    m_packname = 2;
    Q_EMIT packChanged();
    faderPack();
    readSwitches();
    // the music in line with its switch: started when on, and stopped when off
    if (music *m = theMusic())
        m->backgroundMusic();
    checkNewApp();
}

void homeButtons::readSwitches()
{
    try {
        m_soundOff = homeRules::soundIsOff();
        m_musicOff = homeRules::musicIsOff();
    } catch (const sqlError &e) {
        qCWarning(lcShell) << e.text();
    }
    Q_EMIT switchesChanged();
}

void homeButtons::setNamePanel(panelControl *panel)
{
    if (m_namePanel == panel)
        return;
    if (m_namePanel)
        disconnect(m_namePanel, nullptr, this, nullptr);
    m_namePanel = panel;
    if (m_namePanel) {
        connect(m_namePanel, &panelControl::closed, this, &homeButtons::showNewAppWhenFree);
        connect(m_namePanel, &panelControl::showPendingChanged, this, &homeButtons::makeWayForThePrompt);
    }
    Q_EMIT namePanelChanged();
}

void homeButtons::updateNewAppShowing()
{
    const bool showing = m_newAppDue || m_newAppPanel->shown() || m_newAppPanel->showPending();
    if (showing == m_newAppShowing)
        return;
    m_newAppShowing = showing;
    Q_EMIT newAppShowingChanged();
}

void homeButtons::open(page which)
{
    // the address only goes to the platform; a failure is not reported
    if (!QDesktopServices::openUrl(homeRules::address(which)))
        qCInfo(lcShell) << "no handler took" << homeRules::address(which);
}

void homeButtons::checkNewApp()
{
    bool show = false;
    try {
        show = homeRules::takeNewAppShowing();
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the day of the news panel"));
    }
    if (!show)
        return;
    // the gift waits from now on; the panel itself comes once the screen has been made, after the
    // club-name prompt when that is open, so the two never stand one over the other
    m_newAppDue = true;
    updateNewAppShowing();
    QMetaObject::invokeMethod(this, &homeButtons::showNewAppWhenFree, Qt::QueuedConnection);
}

void homeButtons::makeWayForThePrompt()
{
    // the prompt asked for after the panel came up (both at the screen's start): the panel steps
    // aside at once and follows the prompt
    if (m_namePanel && m_namePanel->showPending() && !m_newAppDue && m_newAppPanel->shown()
        && !m_newAppPanel->closing()) {
        m_newAppDue = true;
        m_newAppPanel->hide();
        updateNewAppShowing();
    }
}

void homeButtons::showNewAppWhenFree()
{
    if (!m_newAppDue)
        return;
    if (m_namePanel && (m_namePanel->shown() || m_namePanel->showPending()))
        return; // again when the prompt has closed
    m_newAppPanel->show();
    m_newAppDue = false;
    updateNewAppShowing();
}

void homeButtons::newAppClick()
{
    music::click();
    open(page::store);
}

void homeButtons::closeNewApp()
{
    m_newAppPanel->close();
}

void homeButtons::faderPack()
{
    Q_EMIT fadeStarted();
}

void homeButtons::closeFunctionCallback()
{
    setPack();
    faderPack();
}

void homeButtons::setPack()
{
    const showcaseStep step = homeRules::setPack(m_packname, hasPicture);
    if (step.pack == 0)
        return;
    m_packname = step.next;
    showPack(step.pack);
}

void homeButtons::showPack(int packId)
{
    m_shownPack = packId;
    m_packPicture = QUrl(QStringLiteral("qrc:/RegularPacks/pack%1.png").arg(packId));
    m_packLabel = packCatalogue::getPackShortName(packId);
    const packColor c = packCatalogue::getPackTextColor(packId);
    m_packLabelColor = QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
    Q_EMIT packChanged();
}

void homeButtons::settingsShow()
{
    m_settingsPanel->show();
}

void homeButtons::noDialog()
{
    music::click();
    if (m_settingsPanel->shown())
        m_settingsPanel->close();
}

void homeButtons::soundToggle()
{
    try {
        m_soundOff = homeRules::toggleSound();
    } catch (const sqlError &e) {
        qCWarning(lcShell) << e.text();
        windowShow::instance()->showToastOnUiThread(noticeNotSaved);
        return;
    }
    Q_EMIT switchesChanged();
    // the click of a switch follows the new state: it sounds only when effects are on
    music::click();
}

void homeButtons::musicToggle()
{
    music::click();
    try {
        m_musicOff = homeRules::toggleMusic();
    } catch (const sqlError &e) {
        qCWarning(lcShell) << e.text();
        windowShow::instance()->showToastOnUiThread(noticeNotSaved);
        return;
    }
    Q_EMIT switchesChanged();
    if (music *m = theMusic())
        m->backgroundMusic();
}

void homeButtons::rateGame()
{
    music::click();
    open(page::rating);
}

void homeButtons::facebook()
{
    music::click();
    open(page::facebook);
}

void homeButtons::twitter()
{
    music::click();
    open(page::twitter);
}

void homeButtons::instagram()
{
    music::click();
    open(page::instagram);
}

void homeButtons::privacy()
{
    music::click();
    open(page::privacy);
}
