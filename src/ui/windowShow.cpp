/*
 * Queues notices: m_showing is the one on screen and m_waiting holds those behind it in order.
 * showToastOnUiThread fills the queue and each noticeShown moves it on by one, so it stands still
 * until the toast reports back.
 */
#include "ui/windowShow.h"

#include "rules/data/devLog.h"

windowShow::windowShow(QObject *parent) : QObject(parent) {}

windowShow *windowShow::instance()
{
    static windowShow *shower = new windowShow;
    return shower;
}

windowShow *windowShow::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void windowShow::showToastOnUiThread(const QString &toastString)
{
    qCDebug(lcShell) << "notice" << toastString;
    m_history << toastString;
    Q_EMIT toastRequested(toastString);
    if (toastString.isEmpty())
        return; // nothing to show

    // Asking for A, A, B, A, B in a row shows A, prolongs it, queues B, queues A behind it and
    // ignores the last B.
    if (m_showing.isEmpty() && m_waiting.isEmpty()) {
        m_showing = toastString;
        Q_EMIT showingChanged();
    } else if (m_waiting.isEmpty() && toastString == m_showing) {
        // tapped again while it shows: it stays instead of coming back after itself
        Q_EMIT noticeAgain();
    } else if (!m_waiting.contains(toastString)) {
        m_waiting << toastString;
        Q_EMIT waitingChanged();
    }
}

void windowShow::noticeShown()
{
    if (m_showing.isEmpty() && m_waiting.isEmpty())
        return;
    m_showing = m_waiting.isEmpty() ? QString() : m_waiting.takeFirst();
    // A non-empty text here was just taken from m_waiting, so that list changed too.
    if (!m_showing.isEmpty())
        Q_EMIT waitingChanged();
    Q_EMIT showingChanged();
}

void windowShow::forgetNotices()
{
    // Noted before clearing, so both fields are already empty when the handlers run.
    const bool hadWaiting = !m_waiting.isEmpty();
    const bool hadShowing = !m_showing.isEmpty();
    m_waiting.clear();
    m_showing.clear();
    if (hadWaiting)
        Q_EMIT waitingChanged();
    if (hadShowing)
        Q_EMIT showingChanged();
}
