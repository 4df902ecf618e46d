#pragma once
// The match preparation "PreMatch": the player's squad on its formation with its rating and
// chemistry, the tactic slider, then the opponent with its own figures and the tactic the game
// drew for it, and the start of the match.
//
// Both squads are read and their figures worked out when the screen opens; the hand-over texts
// "team1" and "team2" are written from those, whichever squad is on screen and in whatever order
// the player looked at them, and "t1Tactic" is always the player's own slider value.
#include "rules/match/preMatchSquad.h"
#include "screens/squad/LineRendererScript.h"
#include "screens/squad/squadGauges.h"
#include "rules/squad/squadModel.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>

#include <optional>

class preMatchMain : public squadGauges, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(PreMatchMain)

    // The squad on screen: slots, players and lines.
    Q_PROPERTY(squadModel *squad READ squad CONSTANT)
    Q_PROPERTY(LineRendererScript *lines READ lines CONSTANT)
    // The name of the squad on screen, and whether it is the opponent's.
    Q_PROPERTY(QString t1Text READ t1Text NOTIFY viewChanged)
    Q_PROPERTY(bool showingOpponent READ showingOpponent NOTIFY viewChanged)
    Q_PROPERTY(QString team1 READ team1 NOTIFY readyChanged)
    Q_PROPERTY(QString team2 READ team2 NOTIFY readyChanged)
    // The slider: where it stands, whether the player may move it, and the label of its tactic.
    Q_PROPERTY(int sliderValue READ sliderValue NOTIFY sliderChanged)
    Q_PROPERTY(bool sliderInteractive READ sliderInteractive NOTIFY viewChanged)
    Q_PROPERTY(QString strategyText READ strategyText NOTIFY sliderChanged)
    Q_PROPERTY(int tacticMin READ tacticMin CONSTANT)
    Q_PROPERTY(int tacticMax READ tacticMax CONSTANT)
    Q_PROPERTY(int t1Tactic READ t1Tactic NOTIFY t1TacticChanged)
    Q_PROPERTY(int t2Tactic READ t2Tactic NOTIFY readyChanged)
    // The play button's caption: "NEXT" on the player's squad until the first press, "PLAY" after.
    Q_PROPERTY(QString playCaption READ playCaption NOTIFY playCaptionChanged)
    Q_PROPERTY(bool shouldPlay READ shouldPlay NOTIFY shouldPlayChanged)
    // Both squads were found and read; without them there is no match to start.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // Counts the templates placed: every new one is drawn afresh and faded in anew.
    Q_PROPERTY(int placement READ placement NOTIFY formationPlaced)

public:
    explicit preMatchMain(QObject *parent = nullptr);
    ~preMatchMain() override;

    static inline const QString firstCaption = QStringLiteral("NEXT");
    static inline const QString playCaptionText = QStringLiteral("PLAY");
    static inline const QString missingSquadNotice = QStringLiteral("FAILED: Squad not found!");
    static inline const QString handOverFailedNotice = QStringLiteral("FAILED: The match could not be started!");

    Q_INVOKABLE void backButton();
    // The slider was moved by the player: his tactic is the slider's value, truncated.
    Q_INVOKABLE void sliderChange(double value);
    // Puts the slider at a tactic (its label follows) without changing the player's tactic.
    Q_INVOKABLE void sliderChangeManual(int setter);
    // The player's squad, or the opponent's, on screen.
    Q_INVOKABLE void squadOneClick();
    Q_INVOKABLE void squadTwoClick();
    // The two-step start: the first press (once the squad has faded in) confirms the player's
    // squad and shows the opponent; the press on "PLAY" starts the match.
    Q_INVOKABLE void playButtonFunction();

    [[nodiscard]] squadModel *squad() const { return m_squad; }
    [[nodiscard]] LineRendererScript *lines() const { return m_lines; }
    [[nodiscard]] QString t1Text() const { return m_t1Text; }
    [[nodiscard]] bool showingOpponent() const { return m_showingOpponent; }
    [[nodiscard]] QString team1() const { return m_team1; }
    [[nodiscard]] QString team2() const { return m_team2; }
    [[nodiscard]] int sliderValue() const { return m_sliderValue; }
    [[nodiscard]] bool sliderInteractive() const { return !m_showingOpponent; }
    [[nodiscard]] QString strategyText() const;
    [[nodiscard]] static int tacticMin();
    [[nodiscard]] static int tacticMax();
    [[nodiscard]] int t1Tactic() const { return m_t1Tactic; }
    [[nodiscard]] int t2Tactic() const { return m_t2Tactic; }
    [[nodiscard]] QString playCaption() const { return m_playCaption; }
    [[nodiscard]] bool shouldPlay() const { return m_shouldPlay; }
    [[nodiscard]] bool ready() const { return m_mine.has_value() && m_opponent.has_value(); }
    [[nodiscard]] int placement() const { return m_placement; }
    // The hand-over texts of the two squads ("name:chemistry:rating"); empty when not read.
    [[nodiscard]] QString team1HandOver() const;
    [[nodiscard]] QString team2HandOver() const;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void viewChanged();
    void sliderChanged();
    void t1TacticChanged();
    void playCaptionChanged();
    void shouldPlayChanged();
    void readyChanged();
    void formationPlaced();
    // The slots of the squad on screen have been filled.
    void valuesSet();

private:
    void open();
    void backKey();
    // Shows one of the two squads: its name, gauges and formation, the slots filled 0.2 s later.
    void showSquad(bool opponent);
    void loadFormation(const preMatchSquad &side);
    void setValues();
    void setCaption(const QString &caption);
    // Writes the keys the match reads, all of them or none; false (and a notice) when it failed.
    bool handOver(bool withTeam1, bool withTeam2);

    squadModel *m_squad;
    LineRendererScript *m_lines;
    std::optional<preMatchSquad> m_mine;
    std::optional<preMatchSquad> m_opponent;
    QString m_team1;
    QString m_team2;
    QString m_t1Text;
    bool m_showingOpponent = false;
    QStringList m_loadPlayers;
    int m_sliderValue = 0;
    int m_t1Tactic = 0;
    int m_t2Tactic = 0;
    QString m_playCaption = firstCaption;
    bool m_shouldPlay = false;
    int m_placement = 0;
    int m_fillRound = 0;
};
