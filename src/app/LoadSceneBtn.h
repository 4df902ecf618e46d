#pragma once
// The results screen's buttons: another pack, or the save dialog.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class LoadSceneBtn : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString startagain MEMBER m_startagain NOTIFY startagainChanged)
    Q_PROPERTY(QObject *dialog READ dialog WRITE setDialog NOTIFY dialogChanged)

public:
    explicit LoadSceneBtn(QObject *parent = nullptr);
    [[nodiscard]] QObject *dialog() const { return m_dialog; }
    void setDialog(QObject *dialog);

    // Pack 7 goes back to the store (its openings are counted); any other pack opens the next one.
    Q_INVOKABLE void NewGame();
    Q_INVOKABLE void saveDialog();
    Q_INVOKABLE void closeDialog();

Q_SIGNALS:
    void startagainChanged();
    void dialogChanged();

private:
    QString m_startagain = QStringLiteral("PackOpener");
    QPointer<QObject> m_dialog;
};
