#pragma once
// The challenge list screen: the main categories, the sub-categories of one main category and the
// challenges of one sub-category, one level at a time in one list that fades in after every fill.
// A tap passes the item's row; it opens the level below, shows the item's notice ("Coming in
// future updates!", "All ... challanges are solved!", "SBC already solved!"), or hands a challenge
// to the challenge screen ("clickedSBC") and remembers the main category ("mainCategory") so that
// the list reopens there.
//
// Showing a sub-category list completes and pays every sub-category whose challenges are all
// solved (sbcCatalogue). Each one paid is then shown on the reward panel, one after another: the
// screen fills its reward row from rewardPlayer, rewardCoins and rewardPack (without granting: the
// grant is already written) and opens the panel when completionShowRequested comes.
#include "screens/challenges/sbcListModel.h"
#include "ui/fadingList.h"
#include "ui/panelControl.h"

#include <QQmlEngine>
#include <QQmlParserStatus>

class onSelectSBC : public fadingList, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(OnSelectSBC)
    Q_PROPERTY(sbcListModel *items READ items CONSTANT)
    // 0 the main categories, 1 the sub-categories of clickedMainCategory, 2 the challenges of
    // clickedSubCategory.
    Q_PROPERTY(int level READ level NOTIFY levelChanged)
    // The name of the category whose list is shown, "" on the main list.
    Q_PROPERTY(QString heading READ heading NOTIFY levelChanged)
    Q_PROPERTY(QString clickedMainCategory READ clickedMainCategory NOTIFY levelChanged)
    Q_PROPERTY(QString clickedSubCategory READ clickedSubCategory NOTIFY levelChanged)
    Q_PROPERTY(QString clickedChild READ clickedChild NOTIFY clickedChildChanged)
    Q_PROPERTY(panelControl *rewardPanel READ rewardPanel CONSTANT)
    // The completion on the reward panel: its title (with markup) and its reward texts.
    Q_PROPERTY(QString completedTitle READ completedTitle NOTIFY completionChanged)
    Q_PROPERTY(QString rewardPlayer READ rewardPlayer NOTIFY completionChanged)
    Q_PROPERTY(QString rewardCoins READ rewardCoins NOTIFY completionChanged)
    Q_PROPERTY(QString rewardPack READ rewardPack NOTIFY completionChanged)
    // Completions paid and waiting for the panel after the one it shows.
    Q_PROPERTY(int completionsWaiting READ completionsWaiting NOTIFY completionChanged)

public:
    explicit onSelectSBC(QObject *parent = nullptr);
    void classBegin() override {}
    // Opening the screen: the main list, or the sub list of the remembered main category.
    void componentComplete() override;

    [[nodiscard]] sbcListModel *items() const { return m_items; }
    [[nodiscard]] int level() const;
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString clickedMainCategory() const { return m_clickedMainCategory; }
    [[nodiscard]] QString clickedSubCategory() const { return m_clickedSubCategory; }
    [[nodiscard]] QString clickedChild() const { return m_clickedChild; }
    [[nodiscard]] panelControl *rewardPanel() const { return m_rewardPanel; }
    [[nodiscard]] QString completedTitle() const { return m_shown.title; }
    [[nodiscard]] QString rewardPlayer() const { return m_shown.rewardPlayer; }
    [[nodiscard]] QString rewardCoins() const { return m_shown.rewardCoins; }
    [[nodiscard]] QString rewardPack() const { return m_shown.rewardPack; }
    [[nodiscard]] int completionsWaiting() const { return int(m_waiting.size()); }

    // A tap on the item of that row: its notice, or its level's click action.
    Q_INVOKABLE void tapItem(int row);
    // The click actions: open a main category, a sub-category, a challenge.
    Q_INVOKABLE void mainSbcClick(const QString &id);
    Q_INVOKABLE void subSbcClick(const QString &id);
    Q_INVOKABLE void childSbcClick(const QString &id);
    // One level up; from the main list to the home screen.
    Q_INVOKABLE void goBack();
    // Closes the reward panel.
    Q_INVOKABLE void closePanel();

    Q_INVOKABLE void fillScrollAreaMain();
    Q_INVOKABLE void fillScrollAreaSub();
    Q_INVOKABLE void fillScrollAreaChild();
    // Empties the list and makes it fully transparent.
    Q_INVOKABLE void clearScrollArea();
    Q_INVOKABLE [[nodiscard]] bool checkIfDone(const QString &id) const;

Q_SIGNALS:
    void levelChanged();
    void clickedChildChanged();
    void completionChanged();
    // The list goes back to its top.
    void scrollReset();
    // Fill the reward row from rewardPlayer, rewardCoins and rewardPack and open the panel.
    void completionShowRequested();

private:
    void backKey();
    void showNotice(const QString &text);
    void showNextCompletion();
    void setLevel(const QString &main, const QString &sub);
    [[nodiscard]] QString nameOf(const queryResult &rows, const QString &id) const;

    sbcListModel *m_items;
    panelControl *m_rewardPanel;
    queryResult m_mainSbc;
    queryResult m_subSbc;
    queryResult m_childSbc;
    QString m_clickedMainCategory;
    QString m_clickedSubCategory;
    QString m_clickedChild;
    QString m_sbcSolved;
    sbcCompletion m_shown;
    QList<sbcCompletion> m_waiting;
};
