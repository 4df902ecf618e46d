#pragma once
// The results screen's buttons: another pack, or the save dialog.
#include "ui/panelControl.h"

#include <QObject>
#include <QQmlEngine>

class LoadSceneBtn : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString startagain MEMBER m_startagain NOTIFY startagainChanged)
    // The save dialog.
    Q_PROPERTY(panelControl *dialog READ dialog CONSTANT)

public:
    explicit LoadSceneBtn(QObject *parent = nullptr);
    [[nodiscard]] panelControl *dialog() const { return m_dialog; }

    // Pack 7 goes back to the store (its openings are counted); any other pack opens the next one.
    Q_INVOKABLE void NewGame();
    Q_INVOKABLE void saveDialog();
    Q_INVOKABLE void closeDialog();

Q_SIGNALS:
    void startagainChanged();

private:
    QString m_startagain = QStringLiteral("PackOpener");
    panelControl *m_dialog;
};
