#pragma once
// The filters of the player search and what a chosen result does: five drop-downs (quality,
// position, nation, league, club), the league that fills the club list, placing the chosen card
// into the slot being edited and clearing that slot.
#include "screens/squad/searchFilter.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include "screens/squad/squadBuilderCreate.h"

class playerChooserScript : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(PlayerChooserScript)
    // The slot being edited (its index in the squad), set by the slot's click handler; -1 for none.
    Q_PROPERTY(int clickedSlot READ clickedSlot WRITE setClickedSlot NOTIFY clickedObjectChanged)
    Q_PROPERTY(QString clickedSlotName READ clickedSlotName NOTIFY clickedObjectChanged)
    // The position code of that slot ("CM" for "CM-3"), as the search's title shows it.
    Q_PROPERTY(QString clickedPosition READ clickedPosition NOTIFY clickedObjectChanged)
    // The squad editor.
    Q_PROPERTY(squadBuilderCreate *canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)
    Q_PROPERTY(searchFilter *dropdownQuality READ dropdownQuality CONSTANT)
    Q_PROPERTY(searchFilter *dropdownPosition READ dropdownPosition CONSTANT)
    Q_PROPERTY(searchFilter *dropdownNations READ dropdownNations CONSTANT)
    Q_PROPERTY(searchFilter *dropdownLeague READ dropdownLeague CONSTANT)
    Q_PROPERTY(searchFilter *dropdownClub READ dropdownClub CONSTANT)

public:
    explicit playerChooserScript(QObject *parent = nullptr);

    // The quality options and the class letters they stand for.
    [[nodiscard]] static const QStringList &qualityOptions();
    // "n", "r", "i", "l" or "ANY"; the empty text for an option that names no class.
    [[nodiscard]] static QString qualityLetter(const QString &option);

    Q_INVOKABLE void setPositionDefault();
    // A result card was tapped: its player goes into the slot being edited.
    Q_INVOKABLE void onPlayerChosen(const QString &playerId);
    Q_INVOKABLE void ClearPlayer();
    Q_INVOKABLE void addClubs();
    Q_INVOKABLE void qualityChanged();
    Q_INVOKABLE void positionChanged();
    Q_INVOKABLE void nationalityChanged();
    Q_INVOKABLE void clubsChanged();
    Q_INVOKABLE void qualityChangedReset();
    Q_INVOKABLE void positionChangedReset();
    Q_INVOKABLE void nationalityChangedReset();
    Q_INVOKABLE void leagueChangedReset();
    Q_INVOKABLE void clubsChangedReset();
    // The club filter was opened; false (with the notice) while no league is chosen.
    Q_INVOKABLE bool onClubClick();

    [[nodiscard]] int clickedSlot() const { return m_clickedSlot; }
    void setClickedSlot(int slot);
    [[nodiscard]] QString clickedSlotName() const { return m_canvas ? m_canvas->squad()->slotName(m_clickedSlot) : QString(); }
    [[nodiscard]] QString clickedPosition() const { return m_canvas ? m_canvas->squad()->slotPosition(m_clickedSlot) : QString(); }
    [[nodiscard]] squadBuilderCreate *canvas() const { return m_canvas; }
    void setCanvas(squadBuilderCreate *canvas);
    [[nodiscard]] searchFilter *dropdownQuality() const { return m_quality; }
    [[nodiscard]] searchFilter *dropdownPosition() const { return m_position; }
    [[nodiscard]] searchFilter *dropdownNations() const { return m_nations; }
    [[nodiscard]] searchFilter *dropdownLeague() const { return m_league; }
    [[nodiscard]] searchFilter *dropdownClub() const { return m_club; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void clickedObjectChanged();
    void canvasChanged();

private:
    int m_clickedSlot = -1;
    QPointer<squadBuilderCreate> m_canvas;
    searchFilter *m_quality;
    searchFilter *m_position;
    searchFilter *m_nations;
    searchFilter *m_league;
    searchFilter *m_club;
};
