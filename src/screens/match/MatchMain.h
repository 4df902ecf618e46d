#pragma once
// The match screen's controller: sets up both sides from the hand-over, runs the match clock and
// plays the engine's rows out one after another with their waits. It decides nothing of the
// match itself: every draw, text and goal comes from matchEngine.
//
// The clock: a match minute starts every secSet seconds of game time (1, or 0.2 after fast
// forward). While the rows of a minute are being played out the clock stands still, and the
// next minute starts as soon as the last wait is over and its own time has come. Every wait after
// a row is the row's pause divided by speedUp (1, or 3 after fast forward). Half time waits for
// its "RESUME" button (the interstitial is asked for once, after the half-time row); the final
// whistle records the result and waits for "CONTINUE", which opens the result panel (WinPanel,
// which pays a win and leads back to the squad list through endGame).
//
// The back key asks nothing and does nothing while the match is on, and after the final whistle
// until CONTINUE: a stray press cannot abandon a match. Once the result panel is open, the panel
// takes the key and leads back to the squad list, as its own CONTINUE does. A match that could not be set up, or whose result could
// not be recorded, is left with the back key without a result.
#include "screens/match/commentaryRows.h"
#include "rules/match/matchEngine.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <memory>

class MatchMain : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(MatchMain)

    // Both sides were found and the match is under way (or over).
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(QString t1Text READ t1Text NOTIFY readyChanged)
    Q_PROPERTY(QString t2Text READ t2Text NOTIFY readyChanged)
    Q_PROPERTY(QString t1Score READ t1Score NOTIFY scoreChanged)
    Q_PROPERTY(QString t2Score READ t2Score NOTIFY scoreChanged)
    // The minute the clock shows, "0" before the kick-off, never more than "90".
    Q_PROPERTY(QString timer READ timer NOTIFY timerChanged)
    Q_PROPERTY(int t1Tactic READ t1Tactic NOTIFY tacticChanged)
    // The tactic's name in its colour, as the Text items show markup.
    Q_PROPERTY(QString strategyText READ strategyText NOTIFY tacticChanged)
    Q_PROPERTY(commentaryRows *rows READ rows CONSTANT)
    // Pace: seconds of game time per match minute, and the divisor of the commentary waits.
    Q_PROPERTY(double secSet READ secSet NOTIFY speedChanged)
    Q_PROPERTY(int speedUp READ speedUp NOTIFY speedChanged)
    Q_PROPERTY(bool fastForward READ fastForward NOTIFY speedChanged)
    // The wait after the row shown last, in seconds of game time.
    Q_PROPERTY(double lastWait READ lastWait NOTIFY lastWaitChanged)
    Q_PROPERTY(bool insertingText READ insertingText NOTIFY stateChanged)
    Q_PROPERTY(bool waitingForResume READ waitingForResume NOTIFY stateChanged)
    Q_PROPERTY(bool matchOver READ matchOver NOTIFY stateChanged)
    // The final whistle's result has been written.
    Q_PROPERTY(bool resultRecorded READ resultRecorded NOTIFY stateChanged)
    // CONTINUE has opened the result panel.
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY stateChanged)

public:
    explicit MatchMain(QObject *parent = nullptr);
    ~MatchMain() override;

    void classBegin() override {}
    void componentComplete() override;

    // The fast-forward button: a minute lasts 0.2 s and every wait a third, for the rest of the match.
    Q_INVOKABLE void buttonClick();
    // The tactic slider moved: the tactic from the next minute on.
    Q_INVOKABLE void sliderChange(double value);
    void sliderChangeManual(int setter);
    // The button of row `index`: "RESUME" lets the second half start, "CONTINUE" opens the result.
    Q_INVOKABLE void resumeGame(int index);
    // Back to the squad list.
    Q_INVOKABLE void endGame();

    [[nodiscard]] bool ready() const { return bool(m_engine); }
    [[nodiscard]] QString t1Text() const { return m_team1Name; }
    [[nodiscard]] QString t2Text() const { return m_team2Name; }
    [[nodiscard]] QString t1Score() const { return QString::number(m_t1Goals); }
    [[nodiscard]] QString t2Score() const { return QString::number(m_t2Goals); }
    [[nodiscard]] QString timer() const { return QString::number(m_minute); }
    [[nodiscard]] int t1Tactic() const { return m_tactic; }
    [[nodiscard]] QString strategyText() const;
    [[nodiscard]] commentaryRows *rows() const { return m_rows; }
    [[nodiscard]] double secSet() const { return m_secSet; }
    [[nodiscard]] int speedUp() const { return m_speedUp; }
    [[nodiscard]] bool fastForward() const { return m_speedUp != 1; }
    [[nodiscard]] double lastWait() const { return m_lastWait; }
    [[nodiscard]] bool insertingText() const { return m_inserting; }
    [[nodiscard]] bool waitingForResume() const { return m_waitingForResume; }
    [[nodiscard]] bool matchOver() const { return m_matchOver; }
    [[nodiscard]] bool resultRecorded() const { return m_resultRecorded; }
    [[nodiscard]] bool resultShown() const { return m_resultShown; }

    // The notices of this screen.
    static const QString setUpFailedNotice;
    static const QString resultFailedNotice;

Q_SIGNALS:
    void readyChanged();
    void scoreChanged();
    void timerChanged();
    void tacticChanged();
    void speedChanged();
    void lastWaitChanged();
    void stateChanged();
    // The result panel opens (once).
    void resultRequested();

private:
    void tick();
    void scheduleTick();
    void playNext();
    void wait(double pause, void (MatchMain::*then)());
    void afterHalfTime();
    void afterFinalWhistle();
    void addRow(const matchEvent &e);
    [[nodiscard]] QString pictureFor(const QString &scorerId);
    bool recordResult();
    void setInserting(bool on);
    void onBack();

    std::unique_ptr<matchEngine> m_engine;
    commentaryRows *m_rows;
    QTimer m_clock;        // the next minute
    QTimer m_pause;        // the wait after a row
    void (MatchMain::*m_afterPause)() = nullptr;
    QDeadlineTimer m_nextUpdate;
    QList<matchEvent> m_events;
    qsizetype m_i = 0;

    QString m_team1Name;
    QString m_team2Name;
    int m_t1Goals = 0;
    int m_t2Goals = 0;
    int m_minute = 0;
    int m_tactic = 0;
    QString m_face;        // the picture of the last scorer whose picture was found
    double m_secSet = 1.0;
    int m_speedUp = 1;
    double m_lastWait = 0;
    bool m_inserting = false;
    bool m_waitingForResume = false;
    bool m_matchOver = false;
    bool m_resultRecorded = false;
    bool m_resultShown = false;
    bool m_leaving = false;
};
