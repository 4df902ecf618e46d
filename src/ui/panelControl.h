#pragma once
// The typed handle a controller holds for one of its dialogs. The controller asks it to open or
// close the dialog; the dialog (a PanelScript whose `control` is this handle) plays its animation
// and reports back whether it is shown and when a close has finished. So a controller never holds
// the dialog's item and never calls a QML function by name. A show asked for before the dialog is
// ready (while its screen is still being made) waits until the dialog can open.
#include <QObject>
#include <QQmlEngine>

class panelControl : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelControl)
    QML_UNCREATABLE("a controller owns its dialogs' handles")
    // True while the dialog is on screen (from the start of its opening to the end of its closing).
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // True from a close request until the dialog has gone.
    Q_PROPERTY(bool closing READ closing NOTIFY closingChanged)
    // True from a show request until the dialog is shown (or a close cancels it).
    Q_PROPERTY(bool showPending READ showPending NOTIFY showPendingChanged)
    // How many times the dialog has appeared: an owner's deferred step can tell the showing it was
    // started from from a later one.
    Q_PROPERTY(int showings READ showings NOTIFY shownChanged)

public:
    explicit panelControl(QObject *parent = nullptr) : QObject(parent) {}

    // Open the dialog (nothing happens when it is already shown).
    Q_INVOKABLE void show()
    {
        if (!m_shown)
            setShowPending(true);
        Q_EMIT showRequested();
    }
    // Close the dialog unless it is hidden or already closing; its close action runs afterwards.
    Q_INVOKABLE void close()
    {
        setShowPending(false);
        if (!m_shown || m_closing)
            return;
        setClosing(true);
        Q_EMIT closeRequested();
    }
    // Hide the dialog at once: no closing animation, and its close action does not run.
    Q_INVOKABLE void hide()
    {
        setShowPending(false);
        if (!m_shown)
            return;
        Q_EMIT hideRequested();
    }

    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] bool closing() const { return m_closing; }
    [[nodiscard]] bool showPending() const { return m_showPending; }
    [[nodiscard]] int showings() const { return m_showings; }

    // The dialog's side: it tells when it appears and disappears.
    Q_INVOKABLE void reportShown(bool shown)
    {
        if (shown)
            setShowPending(false);
        else
            setClosing(false);
        if (m_shown == shown)
            return;
        m_shown = shown;
        if (shown)
            ++m_showings;
        Q_EMIT shownChanged();
        if (!shown)
            Q_EMIT closed();
    }

Q_SIGNALS:
    void showRequested();
    void closeRequested();
    void hideRequested();
    void shownChanged();
    void closingChanged();
    void showPendingChanged();
    // A close has finished and the dialog is hidden.
    void closed();

private:
    void setClosing(bool value)
    {
        if (m_closing == value)
            return;
        m_closing = value;
        Q_EMIT closingChanged();
    }

    void setShowPending(bool value)
    {
        if (m_showPending == value)
            return;
        m_showPending = value;
        Q_EMIT showPendingChanged();
    }

    bool m_shown = false;
    bool m_closing = false;
    bool m_showPending = false;
    int m_showings = 0;
};
