#pragma once
// The objective record of the challenge on the challenge screen: the challenge's objectives and
// rewards from its layout, the judgement of the squad as it was last checked, the counter of the
// objectives button, whether the squad may be submitted, and the rows of the objectives list.
// The judging itself is sbcRules; the screen's editor asks for a check after every chemistry pass.
#include "rules/challenges/sbcRules.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class challengeLayout;

class SBC : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QString rewardPlayer READ rewardPlayer NOTIFY challengeChanged)
    Q_PROPERTY(QString rewardCoins READ rewardCoins NOTIFY challengeChanged)
    Q_PROPERTY(QString rewardPack READ rewardPack NOTIFY challengeChanged)
    // How many objectives the challenge sets and how many of them the squad meets.
    Q_PROPERTY(int total READ total NOTIFY checked)
    Q_PROPERTY(int done READ done NOTIFY checked)
    // The counter of the objectives button, with the game's colour markup.
    Q_PROPERTY(QString counterText READ counterText NOTIFY checked)
    // Every objective set is met: the submit button is interactable.
    Q_PROPERTY(bool submitAllowed READ submitAllowed NOTIFY checked)
    Q_PROPERTY(int playerNumCurrent READ playerNumCurrent NOTIFY checked)
    // The objectives list while it is filled: one map per row with title, requirement and
    // current (markup) and done.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The same rows as the squad stands now, after every check (the list a wide screen keeps
    // beside the pitch).
    Q_PROPERTY(QVariantList currentRows READ currentRows NOTIFY checked)

public:
    explicit SBC(QObject *parent = nullptr);

    // Takes the objectives and rewards of a layout; nothing is done until the first check.
    void setChallenge(const challengeLayout &layout);
    // Re-judges the counted players with the rating and chemistry the gauges show.
    void checkAllObjectives(const QList<sbcPlayer> &players, int rating, int chemistry);
    // Counts the objectives set and done, and tells the counter and the submit button.
    void objectivesCheck();
    // Fills the objectives list from the last check; destroyObjectives empties it.
    Q_INVOKABLE void fillObjectivesScroll();
    Q_INVOKABLE void destroyObjectives();
    // The name of a club, league or nation ("clubs", "leagues", "nations").
    Q_INVOKABLE [[nodiscard]] static QString getWhereId(const QString &list, const QString &id);

    [[nodiscard]] const sbcObjectives &objectives() const { return m_objectives; }
    [[nodiscard]] const sbcJudgement &judgement() const { return m_judgement; }
    [[nodiscard]] QString rewardPlayer() const { return m_rewardPlayer; }
    [[nodiscard]] QString rewardCoins() const { return m_rewardCoins; }
    [[nodiscard]] QString rewardPack() const { return m_rewardPack; }
    [[nodiscard]] int total() const { return m_judgement.total; }
    [[nodiscard]] int done() const { return m_judgement.done; }
    [[nodiscard]] QString counterText() const { return m_judgement.counterText(); }
    [[nodiscard]] bool submitAllowed() const { return m_judgement.submitAllowed(); }
    [[nodiscard]] int playerNumCurrent() const { return m_judgement.playerNumCurrent; }
    [[nodiscard]] QVariantList rows() const { return m_rows; }
    [[nodiscard]] QVariantList currentRows() const;

Q_SIGNALS:
    void challengeChanged();
    // A check (or the first count) has run: counter, flags and submit are current.
    void checked();
    void rowsChanged();

private:
    sbcObjectives m_objectives;
    sbcJudgement m_judgement;
    QString m_rewardPlayer;
    QString m_rewardCoins;
    QString m_rewardPack;
    QVariantList m_rows;
};
