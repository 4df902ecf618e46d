#pragma once
// The typed handle a controller holds for one of its dialogs. The controller asks it to open or
// close the dialog; the dialog (a PanelScript whose `control` is this handle) plays its animation
// and reports back whether it is shown and when a close has finished. So a controller never holds
// the dialog's item and never calls a QML function by name.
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

public:
    explicit panelControl(QObject *parent = nullptr) : QObject(parent) {}

    // Open the dialog (nothing happens when it is already shown).
    Q_INVOKABLE void show()
    {
        Q_EMIT showRequested();
    }
    // Close the dialog unless it is hidden or already closing; its close action runs afterwards.
    Q_INVOKABLE void close()
    {
        if (!m_shown || m_closing)
            return;
        setClosing(true);
        Q_EMIT closeRequested();
    }

    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] bool closing() const { return m_closing; }

    // The dialog's side: it tells when it appears and disappears.
    Q_INVOKABLE void reportShown(bool shown)
    {
        if (!shown)
            setClosing(false);
        if (m_shown == shown)
            return;
        m_shown = shown;
        Q_EMIT shownChanged();
        if (!shown)
            Q_EMIT closed();
    }

Q_SIGNALS:
    void showRequested();
    void closeRequested();
    void shownChanged();
    void closingChanged();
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

    bool m_shown = false;
    bool m_closing = false;
};
