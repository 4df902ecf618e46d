#pragma once
// The game's way to show a short notice: a toast near the bottom of the window for two seconds.
// Notices asked for in a row wait their turn: the toast shows one at a time, each for its full
// time, and tells this object when it has gone so that the next one comes.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class windowShow : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowShow)
    QML_SINGLETON
    Q_PROPERTY(QString lastToast READ lastToast NOTIFY toastRequested)
    // The notice the toast shows now, "" when there is none.
    Q_PROPERTY(QString showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(QStringList waiting READ waiting NOTIFY waitingChanged)

public:
    static windowShow *instance();
    static windowShow *create(QQmlEngine *, QJSEngine *);

    // Asks for a notice. It shows at once when the toast is free, otherwise after the ones before
    // it. A text is never in line twice: the notice on screen asked again with nothing behind it
    // stays for a fresh full time (noticeAgain), a notice already waiting keeps its place; the one
    // on screen asked again behind others comes once more after them.
    Q_INVOKABLE void showToastOnUiThread(const QString &toastString);
    // The toast has shown `showing` for its full time and it has left the screen.
    Q_INVOKABLE void noticeShown();
    // The toast has gone with its window: nothing is on screen and nothing waits any more.
    Q_INVOKABLE void forgetNotices();

    [[nodiscard]] QString lastToast() const { return m_history.isEmpty() ? QString() : m_history.last(); }
    // Every notice asked for since the start, repeats included (tests read it).
    [[nodiscard]] const QStringList &history() const { return m_history; }
    void clearHistory() { m_history.clear(); }
    [[nodiscard]] QString showing() const { return m_showing; }
    // The notices that come after the one on screen, in order.
    [[nodiscard]] QStringList waiting() const { return m_waiting; }

Q_SIGNALS:
    void toastRequested(const QString &text);
    void showingChanged();
    void waitingChanged();
    // The notice on screen was asked for again: it stays for another full time.
    void noticeAgain();

private:
    explicit windowShow(QObject *parent = nullptr);
    QStringList m_history;
    QString m_showing;
    QStringList m_waiting;
};
