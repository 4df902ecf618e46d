#pragma once
// The squad editor of the challenge screen "SBC". It places the challenge layout named by
// "clickedSBC" (its slots, locked slots included, and its objective record), fills it through the
// player search over the cards owned more than once, judges the squad after every chemistry pass
// with the numbers the gauges show, and lists the objectives. Once every objective is met the
// squad is submitted: the rewards are shown, and the confirmation completes the challenge in one
// transaction (sbcSubmit) and returns to the challenge list.
//
// A layout that cannot be loaded is told with a notice, and the screen goes back to the list.
#include "screens/challenges/SBC.h"
#include "screens/squad/squadBuilderCreate.h"

#include <QQmlEngine>

class squadBuilderChallenge : public squadBuilderCreate
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SquadBuilderChallenge)

    // The challenge being played; empty until its layout is placed.
    Q_PROPERTY(QString sbcToLoad READ sbcToLoad NOTIFY sbcToLoadChanged)
    // Its objective record: counter, submit, rows, rewards.
    Q_PROPERTY(SBC *sbc READ sbc CONSTANT)
    // The objectives list and the rewards panel.
    Q_PROPERTY(panelControl *objectivesPanel READ objectivesPanel CONSTANT)
    Q_PROPERTY(panelControl *rewardPanel READ rewardPanel CONSTANT)
    // The squad may be submitted now: every objective met by the squad as it stands (no change
    // waiting for its chemistry pass), and nothing submitted yet.
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    // True once the challenge was completed on this screen.
    Q_PROPERTY(bool submitted READ submitted NOTIFY submittedChanged)

public:
    explicit squadBuilderChallenge(QObject *parent = nullptr);

    // Places the layout of the challenge; false (with the notice and the way back) when there is
    // no such layout.
    bool loadChallenge(const QString &challengeId);

    Q_INVOKABLE void objectivesPanelShow();
    Q_INVOKABLE void objectivesPanelHide();
    Q_INVOKABLE void rewardsPanelShow();
    Q_INVOKABLE void rewardsPanelHide();
    Q_INVOKABLE void rewardsPanelSubmit();
    Q_INVOKABLE void backButtonSBC();
    // The back key with nothing open on top of the screen (an open list, the search, the
    // objectives, the rewards or a card shown large takes the key first, one press each): back to
    // the challenge list, unless a completed challenge is already on its way there.
    Q_INVOKABLE void backKey() override;
    // Judges the squad as it stands with the gauges' numbers (after every chemistry pass).
    void checkAllObjectives();

    [[nodiscard]] QString sbcToLoad() const { return m_sbcToLoad; }
    [[nodiscard]] SBC *sbc() const { return m_sbc; }
    [[nodiscard]] panelControl *objectivesPanel() const { return saveSquadPanel(); }
    [[nodiscard]] panelControl *rewardPanel() const { return m_rewardPanel; }
    [[nodiscard]] bool canSubmit() const;
    [[nodiscard]] bool submitted() const { return m_submitted; }
    // The screen the challenge screen leaves for.
    [[nodiscard]] static QString listScreen() { return QStringLiteral("SelectSBC"); }

    void componentComplete() override;

Q_SIGNALS:
    void sbcToLoadChanged();
    void canSubmitChanged();
    void submittedChanged();
    // The rewards panel opens: its list shows the record's rewards without granting them.
    void fillRewards();

private:
    void openChallenge();
    void leave();

    SBC *m_sbc;
    panelControl *m_rewardPanel;
    QString m_sbcToLoad;
    bool m_judgePending = false;   // a slot changed and its chemistry pass has not run yet
    bool m_submitted = false;
    bool m_submitting = false;
};
