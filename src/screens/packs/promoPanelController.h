#pragma once
// The follow and rate prompts on the pack store. When the store opens it asks the prompt rules
// whether one comes today; if so it lists the prompt's rewards on its reward panel (shown, not
// granted) and opens it. A network button or the rate button grants the reward with its flag in
// one transaction (promoRules::grant), opens the address and closes the prompt; the close
// button grants nothing. After a prompt closes, the store's list is built again so that packs
// just granted show.
#include "rules/home/promoRules.h"
#include "ui/panelControl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QUrl>

class onSelectPack;
class rewardsPanelScript;

class promoPanelController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(PromoPanelController)
    Q_PROPERTY(panelControl *followPanel READ followPanel CONSTANT)
    Q_PROPERTY(panelControl *ratePanel READ ratePanel CONSTANT)
    // The store's list, built again after a prompt.
    Q_PROPERTY(onSelectPack *scrollPacks READ scrollPacks WRITE setScrollPacks NOTIFY scrollPacksChanged)
    // The reward panels of the two prompts.
    Q_PROPERTY(rewardsPanelScript *followRewards READ followRewards WRITE setFollowRewards NOTIFY rewardsChanged)
    Q_PROPERTY(rewardsPanelScript *rateRewards READ rateRewards WRITE setRateRewards NOTIFY rewardsChanged)
    // "follow", "rate" or "" : the prompt chosen when the store opened.
    Q_PROPERTY(QString prompt READ prompt NOTIFY promptChanged)

public:
    enum class network { facebook, twitter, instagram };

    explicit promoPanelController(QObject *parent = nullptr);
    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] panelControl *followPanel() const { return m_followPanel; }
    [[nodiscard]] panelControl *ratePanel() const { return m_ratePanel; }
    [[nodiscard]] onSelectPack *scrollPacks() const { return m_scrollPacks; }
    void setScrollPacks(onSelectPack *store);
    [[nodiscard]] rewardsPanelScript *followRewards() const { return m_followRewards; }
    void setFollowRewards(rewardsPanelScript *panel);
    [[nodiscard]] rewardsPanelScript *rateRewards() const { return m_rateRewards; }
    void setRateRewards(rewardsPanelScript *panel);
    [[nodiscard]] QString prompt() const;

    Q_INVOKABLE void facebookClick();
    Q_INVOKABLE void twitterClick();
    Q_INVOKABLE void instagramClick();
    Q_INVOKABLE void followDismiss();
    Q_INVOKABLE void rateGame();
    Q_INVOKABLE void rateDismiss();

    // The addresses the buttons open (the maker's pages; the rating page of this platform).
    [[nodiscard]] static QUrl networkAddress(network which);
    [[nodiscard]] static QUrl ratingAddress();
    // The notice when a reward could not be saved.
    static const QString notSavedNotice;

Q_SIGNALS:
    void scrollPacksChanged();
    void rewardsChanged();
    void promptChanged();

private:
    void showPrompt(promoPrompt which);
    void follow(network which);
    // Grants the prompt's reward; false (and the notice shown) when it could not be saved.
    bool grantReward(promoPrompt which);
    void dismiss(panelControl *panel, rewardsPanelScript *rewards);

    panelControl *m_followPanel;
    panelControl *m_ratePanel;
    QPointer<onSelectPack> m_scrollPacks;
    QPointer<rewardsPanelScript> m_followRewards;
    QPointer<rewardsPanelScript> m_rateRewards;
    promoPrompt m_prompt = promoPrompt::none;
};
