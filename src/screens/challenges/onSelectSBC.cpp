/*
 * Drives a three-level challenge list that reuses one model for every level. A click on a category
 * reads the rows of the level below, records the new level, empties the list and refills it, so a
 * failed read leaves the current list in place. The two clicked category ids alone define the
 * level. Filling the sub-category list can also yield completions, which queue in m_waiting and
 * pass through the reward panel one by one. Choosing an unsolved challenge stores its id and
 * switches the screen.
 */
#include "screens/challenges/onSelectSBC.h"

#include "ui/screenSwitcher.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "ui/music.h"
#include "ui/screenWrites.h"
#include "ui/windowShow.h"

#include <QFile>

#include <algorithm>

namespace {
// Looks in the Qt resources: "a/b" is tested as ":/a/b.png".
bool resourceExists(const QString &path)
{
    return QFile::exists(QStringLiteral(":/") + path + QStringLiteral(".png"));
}
} // namespace

onSelectSBC::onSelectSBC(QObject *parent)
    : fadingList(parent), m_items(new sbcListModel(this)), m_rewardPanel(new panelControl(this))
{
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &onSelectSBC::backKey);
    // the next completion paid by the same showing comes once the panel has gone
    connect(m_rewardPanel, &panelControl::closed, this, &onSelectSBC::showNextCompletion);
}

void onSelectSBC::componentComplete()
{
    try {
        m_sbcSolved = settingsStore::getString(keys::mainCategory);
        m_mainSbc = sbcCatalogue::mainRows();
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "challenge list:" << e.text();
    }
    // a remembered main category that the catalogue no longer lists opens the main list
    const bool listed = std::any_of(m_mainSbc.cbegin(), m_mainSbc.cend(),
                                    [this](const dbRow &row) { return entryText(row, 0) == m_sbcSolved; });
    if (!listed)
        m_sbcSolved.clear();
    if (m_sbcSolved.isEmpty()) {
        fillScrollAreaMain();
        return;
    }
    // a disk that refuses this only means the list reopens here once more
    screenWrites::clear(keys::mainCategory);
    mainSbcClick(m_sbcSolved);
}

int onSelectSBC::level() const
{
    // The level is derived, not stored: no main id means 0, a main id alone 1, both ids 2.
    if (m_clickedMainCategory.isEmpty())
        return 0;
    return m_clickedSubCategory.isEmpty() ? 1 : 2;
}

QString onSelectSBC::heading() const
{
    switch (level()) {
    case 1:
        return nameOf(m_mainSbc, m_clickedMainCategory);
    case 2:
        return nameOf(m_subSbc, m_clickedSubCategory);
    default:
        return QString();
    }
}

QString onSelectSBC::nameOf(const queryResult &rows, const QString &id) const
{
    for (const dbRow &row : rows)
        if (entryText(row, 0) == id)
            return entryText(row, 1);
    return QString();
}

void onSelectSBC::setLevel(const QString &main, const QString &sub)
{
    // No signal when both ids stay the same, so bindings are not read again for nothing.
    if (main == m_clickedMainCategory && sub == m_clickedSubCategory)
        return;
    m_clickedMainCategory = main;
    m_clickedSubCategory = sub;
    Q_EMIT levelChanged();
}

void onSelectSBC::tapItem(int row)
{
    if (row < 0 || row >= m_items->count())
        return;
    // A copy, because the click clears and refills the model while the id is still in use.
    const sbcListItem item = m_items->items().at(row);
    switch (level()) {
    case 0:
        if (item.notice.isEmpty())
            mainSbcClick(item.id);
        else
            showNotice(item.notice);
        break;
    case 1:
        if (item.notice.isEmpty())
            subSbcClick(item.id);
        else
            showNotice(item.notice);
        break;
    default:
        // The item's notice is not consulted at this level; childSbcClick decides by the solved
        // flag.
        childSbcClick(item.id);
        break;
    }
}

void onSelectSBC::mainSbcClick(const QString &id)
{
    music::click();
    // While a remembered category is set it wins over the given id. fillScrollAreaMain clears it,
    // or every tap on the main list would reopen that category.
    const QString chosen = m_sbcSolved.isEmpty() ? id : m_sbcSolved;
    try {
        // Read before anything changes: on an error the level and the visible list stay as they
        // are.
        m_subSbc = sbcCatalogue::subRows(chosen);
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "sub-categories of" << chosen << ":" << e.text();
        return;
    }
    setLevel(chosen, QString());
    clearScrollArea();
    fillScrollAreaSub();
}

void onSelectSBC::subSbcClick(const QString &id)
{
    music::click();
    try {
        m_childSbc = sbcCatalogue::childRows(id);
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "challenges of" << id << ":" << e.text();
        return;
    }
    // Must precede the fill, which passes m_clickedSubCategory to the catalogue.
    setLevel(m_clickedMainCategory, id);
    clearScrollArea();
    fillScrollAreaChild();
}

void onSelectSBC::childSbcClick(const QString &id)
{
    music::click();
    // An id that is not in the shown list is ignored.
    const int row = m_items->indexOf(id);
    if (row < 0)
        return;
    m_clickedChild = id;
    Q_EMIT clickedChildChanged();
    if (m_items->items().at(row).solved) {
        showNotice(sbcCatalogue::alreadySolvedNotice());
        return;
    }
    if (!screenSwitcher::instance()->hasScreen(QStringLiteral("SBC"))) {
        qCWarning(lcChallenges) << "no challenge screen in this build for" << id;
        return;
    }
    // the challenge screen learns the challenge only from the store: without it the list stays
    if (!screenWrites::setString(keys::clickedSBC, id))
        return;
    // Written only once the challenge id is stored. Its own result is ignored, as a failure costs
    // just the reopening at this category.
    screenWrites::setString(keys::mainCategory, m_clickedMainCategory);
    screenSwitcher::instance()->switchTo(QStringLiteral("SBC"));
}

void onSelectSBC::goBack()
{
    music::click();
    if (!m_clickedSubCategory.isEmpty()) {
        // the sub list again from the rows already read, every count read anew
        setLevel(m_clickedMainCategory, QString());
        clearScrollArea();
        fillScrollAreaSub();
    } else if (m_clickedMainCategory.isEmpty()) {
        screenSwitcher::instance()->switchTo(QStringLiteral("StartScene"));
    } else {
        setLevel(QString(), QString());
        clearScrollArea();
        fillScrollAreaMain();
    }
}

void onSelectSBC::backKey()
{
    // A shown reward panel takes the key first, and closing it brings up the next completion if
    // one waits.
    if (m_rewardPanel->shown())
        closePanel();
    else
        goBack();
}

void onSelectSBC::closePanel()
{
    m_rewardPanel->close();
}

void onSelectSBC::fillScrollAreaMain()
{
    screenWrites::clear(keys::mainCategory);
    m_sbcSolved.clear();
    Q_EMIT scrollReset();
    try {
        m_items->setItems(sbcCatalogue::mainItems(m_mainSbc, resourceExists));
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "main categories:" << e.text();
    }
    fadeIn();
}

void onSelectSBC::fillScrollAreaSub()
{
    Q_EMIT scrollReset();
    try {
        const sbcSubList list = sbcCatalogue::subItems(m_subSbc, resourceExists);
        m_items->setItems(list.items);
        m_waiting.append(list.completed);
        if (list.refusedCode != 0)
            showNotice(screenWrites::noticeFor(list.refusedCode));
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "sub-categories:" << e.text();
    }
    fadeIn();
    // Starts the queue only when the panel is neither shown nor about to be; otherwise its closed
    // signal carries on with the next entry.
    if (!m_waiting.isEmpty() && !m_rewardPanel->shown() && !m_rewardPanel->showPending())
        showNextCompletion();
}

void onSelectSBC::fillScrollAreaChild()
{
    Q_EMIT scrollReset();
    try {
        m_items->setItems(sbcCatalogue::childItems(m_childSbc, m_clickedSubCategory, resourceExists));
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "challenges:" << e.text();
    }
    fadeIn();
}

void onSelectSBC::clearScrollArea()
{
    m_items->clear();
    // Transparent before the refill, so that the new items can fade in.
    setListOpacity(0);
}

bool onSelectSBC::checkIfDone(const QString &id) const
{
    try {
        return sbcCatalogue::checkIfDone(id);
    } catch (const sqlError &e) {
        qCWarning(lcChallenges) << "solved state of" << id << ":" << e.text();
        // A failed read counts as not solved.
        return false;
    }
}

void onSelectSBC::showNotice(const QString &text)
{
    windowShow::instance()->showToastOnUiThread(text);
}

void onSelectSBC::showNextCompletion()
{
    if (m_waiting.isEmpty())
        return;
    // Taken off before the signals, so completionsWaiting leaves out the one shown: with three
    // paid, the first appears with 2 waiting. The texts must change before the panel is asked to
    // open.
    m_shown = m_waiting.takeFirst();
    Q_EMIT completionChanged();
    Q_EMIT completionShowRequested();
}
