#pragma once
// The game's way to show a short notice: a toast near the bottom of the window for two seconds.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class windowShow : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowShow)
    QML_SINGLETON
    Q_PROPERTY(QString lastToast READ lastToast NOTIFY toastRequested)

public:
    static windowShow *instance();
    static windowShow *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void showToastOnUiThread(const QString &toastString);
    [[nodiscard]] QString lastToast() const { return m_history.isEmpty() ? QString() : m_history.last(); }
    // Every notice shown since the start (tests read it).
    [[nodiscard]] const QStringList &history() const { return m_history; }
    void clearHistory() { m_history.clear(); }

Q_SIGNALS:
    void toastRequested(const QString &text);

private:
    explicit windowShow(QObject *parent = nullptr);
    QStringList m_history;
};
