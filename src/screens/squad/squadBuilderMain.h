#pragma once
// The squads hub "SquadBuilderMain": the saved squads as tiles, the way to a new squad, the match
// set-up (one of the player's squads against a preset opponent, with a preview of what a win
// pays) and the back key (which first puts away what is open on top).
#include "ui/panelControl.h"
#include "rules/squad/squadList.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>
#include <utility>

class rewardsPanelScript;

class squadBuilderMain : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // the screen file is SquadBuilderMain.qml, so the controller takes another QML name
    QML_NAMED_ELEMENT(SquadBuilderMainController)
    // the saved-squad list's show/delete dialog (its list's handle, handed over by the screen)
    Q_PROPERTY(panelControl *listPanel READ listPanel WRITE setListPanel NOTIFY listPanelChanged)
    // the match set-up dialog (owned here; the screen's dialog takes it as its control)
    Q_PROPERTY(panelControl *playPanel READ playPanel CONSTANT)
    // the set-up dialog's reward preview (the script of its RewardsPanel)
    Q_PROPERTY(rewardsPanelScript *rewardsPanel READ rewardsPanel WRITE setRewardsPanel NOTIFY rewardsPanelChanged)
    // the options of the two drop-downs: the player's saved squads and the preset opponents,
    // easiest first
    Q_PROPERTY(QStringList squad1 READ squad1 NOTIFY squadsChanged)
    Q_PROPERTY(QStringList squad2 READ squad2 NOTIFY squadsChanged)
    // the chosen option of each (-1 for none)
    Q_PROPERTY(int squad1Index READ squad1Index WRITE setSquad1Index NOTIFY squad1IndexChanged)
    Q_PROPERTY(int squad2Index READ squad2Index WRITE setSquad2Index NOTIFY squad2IndexChanged)
    // true when the player has no saved squad
    Q_PROPERTY(bool noSaved READ noSaved NOTIFY squadsChanged)
    // the stored rating and chemistry of the chosen squad on each side ("" when none is chosen)
    Q_PROPERTY(QString squad1Rating READ squad1Rating NOTIFY squad1IndexChanged)
    Q_PROPERTY(QString squad1Chemistry READ squad1Chemistry NOTIFY squad1IndexChanged)
    Q_PROPERTY(QString squad2Rating READ squad2Rating NOTIFY squad2IndexChanged)
    Q_PROPERTY(QString squad2Chemistry READ squad2Chemistry NOTIFY squad2IndexChanged)
    // the caption above the reward preview, with its colour markup
    Q_PROPERTY(QString rewardText READ rewardText NOTIFY rewardTextChanged)

public:
    explicit squadBuilderMain(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void backButton();
    Q_INVOKABLE void createNew();
    // The back key with nothing open on top: an open show/delete dialog is hidden at once and the
    // screen stays; otherwise home. (The set-up dialog, being on top, closes before either.)
    Q_INVOKABLE void back();

    // The play button: refuses with a notice when there is no saved squad, else opens the set-up.
    Q_INVOKABLE void matchSetup();
    // The set-up's start button: both squads must be complete (the player's checked first, at
    // most one notice); then "team1" and "team2" get the two names and "PreMatch" opens.
    Q_INVOKABLE void matchStart();
    // Closes the set-up dialog.
    Q_INVOKABLE void matchCancel();
    // Shows the reward of the chosen opponent in place of the one shown.
    Q_INVOKABLE void updateReward();
    // Whether the squad of that name (the player's, or an opponent) may play; when it may not, a
    // notice names it.
    bool isLegitTeam(const QString &teamName, squadList::side whose);

    [[nodiscard]] panelControl *listPanel() const { return m_listPanel; }
    void setListPanel(panelControl *panel);
    [[nodiscard]] panelControl *playPanel() const { return m_playPanel; }
    [[nodiscard]] rewardsPanelScript *rewardsPanel() const { return m_rewardsPanel; }
    void setRewardsPanel(rewardsPanelScript *panel);
    [[nodiscard]] QStringList squad1() const { return m_squad1; }
    [[nodiscard]] QStringList squad2() const { return m_squad2; }
    [[nodiscard]] int squad1Index() const { return m_squad1Index; }
    [[nodiscard]] int squad2Index() const { return m_squad2Index; }
    void setSquad1Index(int index);
    void setSquad2Index(int index);
    [[nodiscard]] bool noSaved() const { return m_squad1.isEmpty(); }
    [[nodiscard]] QString squad1Rating() const { return figure(m_squad1Figures, m_squad1Index).first; }
    [[nodiscard]] QString squad1Chemistry() const { return figure(m_squad1Figures, m_squad1Index).second; }
    [[nodiscard]] QString squad2Rating() const { return figure(m_squad2Figures, m_squad2Index).first; }
    [[nodiscard]] QString squad2Chemistry() const { return figure(m_squad2Figures, m_squad2Index).second; }
    [[nodiscard]] QString rewardText() const { return m_rewardText; }

Q_SIGNALS:
    void listPanelChanged();
    void rewardsPanelChanged();
    void squadsChanged();
    void squad1IndexChanged();
    void squad2IndexChanged();
    void rewardTextChanged();

private:
    void fillSquads();
    // Shows the reward of the opponent of that name; false when there is none.
    bool showReward(const QString &opponentName);
    [[nodiscard]] QString chosen(const QStringList &options, int index) const;
    using figures = QList<std::pair<QString, QString>>; // rating and chemistry per option
    [[nodiscard]] static std::pair<QString, QString> figure(const figures &list, int index)
    {
        return index >= 0 && index < list.size() ? list.at(index) : std::pair<QString, QString>{};
    }

    QPointer<panelControl> m_listPanel;
    panelControl *m_playPanel;
    QPointer<rewardsPanelScript> m_rewardsPanel;
    QStringList m_squad1;
    QStringList m_squad2;
    figures m_squad1Figures;
    figures m_squad2Figures;
    int m_squad1Index = -1;
    int m_squad2Index = -1;
    QString m_rewardText;
    bool m_complete = false;
};
