#pragma once
// The home screen "StartScene": the pack showcase, the settings panel with the sound and music
// switches, the maker's pages and the panel of the maker's other games, shown once a weekday.
#include "rules/home/homeRules.h"
#include "ui/panelControl.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QUrl>

class homeButtons : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(HomeButtons)

    Q_PROPERTY(panelControl *settingsPanel READ settingsPanel CONSTANT)
    Q_PROPERTY(panelControl *newAppPanel READ newAppPanel CONSTANT)
    // The club-name prompt of the screen: the other games' panel waits until it has gone.
    Q_PROPERTY(panelControl *namePanel READ namePanel WRITE setNamePanel NOTIFY namePanelChanged)
    // True from the moment the panel of the other games is asked for until it has closed; the
    // daily gift waits while it is true and looks again when newAppClosed comes.
    Q_PROPERTY(bool newAppShowing READ newAppShowing NOTIFY newAppShowingChanged)

    // The switch pictures: "soundOn"/"soundOff" and "musicOn"/"musicOff".
    Q_PROPERTY(QString soundPicture READ soundPicture NOTIFY switchesChanged)
    Q_PROPERTY(QString musicPicture READ musicPicture NOTIFY switchesChanged)

    // The showcase picture, the name printed on it and its colour, and the next pack to show.
    Q_PROPERTY(QUrl packPicture READ packPicture NOTIFY packChanged)
    Q_PROPERTY(QString packLabel READ packLabel NOTIFY packChanged)
    Q_PROPERTY(QColor packLabelColor READ packLabelColor NOTIFY packChanged)
    Q_PROPERTY(int shownPack READ shownPack NOTIFY packChanged)
    Q_PROPERTY(QString packname READ packname NOTIFY packChanged)

public:
    explicit homeButtons(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    // The maker's pages the screen opens.
    using page = homeRules::page;

    Q_INVOKABLE void checkNewApp();
    Q_INVOKABLE void newAppClick();
    // The close button of the other games' panel.
    Q_INVOKABLE void closeNewApp();

    // Starts one round of the showcase (the screen plays its four tweens on fadeStarted).
    Q_INVOKABLE void faderPack();
    // End of a round: the next pack, then the next round.
    Q_INVOKABLE void closeFunctionCallback();
    Q_INVOKABLE void setPack();

    Q_INVOKABLE void settingsShow();
    Q_INVOKABLE void noDialog();
    Q_INVOKABLE void soundToggle();
    Q_INVOKABLE void musicToggle();

    Q_INVOKABLE void rateGame();
    Q_INVOKABLE void facebook();
    Q_INVOKABLE void twitter();
    Q_INVOKABLE void instagram();
    Q_INVOKABLE void privacy();

    [[nodiscard]] panelControl *settingsPanel() const { return m_settingsPanel; }
    [[nodiscard]] panelControl *newAppPanel() const { return m_newAppPanel; }
    [[nodiscard]] bool newAppShowing() const { return m_newAppShowing; }
    [[nodiscard]] panelControl *namePanel() const { return m_namePanel; }
    void setNamePanel(panelControl *panel);
    [[nodiscard]] QString soundPicture() const { return m_soundOff ? QStringLiteral("soundOff") : QStringLiteral("soundOn"); }
    [[nodiscard]] QString musicPicture() const { return m_musicOff ? QStringLiteral("musicOff") : QStringLiteral("musicOn"); }
    [[nodiscard]] QUrl packPicture() const { return m_packPicture; }
    [[nodiscard]] QString packLabel() const { return m_packLabel; }
    [[nodiscard]] QColor packLabelColor() const { return m_packLabelColor; }
    [[nodiscard]] int shownPack() const { return m_shownPack; }
    [[nodiscard]] QString packname() const { return QString::number(m_packname); }

Q_SIGNALS:
    void namePanelChanged();
    void newAppShowingChanged();
    // The other games' panel has closed.
    void newAppClosed();
    void switchesChanged();
    void packChanged();
    void fadeStarted();

private:
    void showPack(int packId);
    void readSwitches();
    void updateNewAppShowing();
    void showNewAppWhenFree();
    void makeWayForThePrompt();
    static void open(page which);

    panelControl *m_settingsPanel;
    panelControl *m_newAppPanel;
    QPointer<panelControl> m_namePanel;
    bool m_newAppDue = false; // asked for, waiting for the screen to be free
    bool m_newAppShowing = false;
    bool m_soundOff = false;
    bool m_musicOff = false;
    QUrl m_packPicture;
    QString m_packLabel;
    QColor m_packLabelColor;
    int m_shownPack = 0;
    int m_packname = 2;
};
