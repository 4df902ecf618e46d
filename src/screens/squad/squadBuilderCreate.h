#pragma once
// The squad editor of "CreateSquad": it places a formation template in its container, fills the
// slots of a saved squad, keeps the rating and chemistry gauges up to date through the squad
// rules, saves the squad by name and handles the back key. The squad itself is a squadModel the
// screen draws from; the rating, the gauge colours, the save checks and the chemistry pass are
// squadRules and squadChemistry.
#include "rules/squad/formationTemplate.h"
#include "screens/squad/LineRendererScript.h"
#include "screens/squad/squadGauges.h"
#include "rules/squad/squadModel.h"
#include "ui/panelControl.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>

class squadBuilderCreate : public squadGauges, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(SquadBuilderCreate)

    // The caption of the formation drop-down: the formation placed by loadFormation.
    Q_PROPERTY(QString dropdownTextFormation READ dropdownTextFormation WRITE setDropdownTextFormation NOTIFY dropdownTextFormationChanged)
    Q_PROPERTY(QStringList formationNames READ formationNames CONSTANT)
    // The squad on the pitch: slots, players, lines and card chemistry; the screen draws from it.
    Q_PROPERTY(squadModel *squad READ squad CONSTANT)
    // The link-line painter's colours for the squad's lines.
    Q_PROPERTY(LineRendererScript *lines READ lines CONSTANT)
    // Counts the templates placed: every new one is drawn afresh and faded in anew.
    Q_PROPERTY(int placement READ placement NOTIFY formationPlaced)
    // The player search and the save dialog.
    Q_PROPERTY(panelControl *playerChooser READ playerChooser CONSTANT)
    Q_PROPERTY(panelControl *saveSquadPanel READ saveSquadPanel CONSTANT)
    // Asks before a save replaces another saved squad of the same name.
    Q_PROPERTY(panelControl *replaceSquadPanel READ replaceSquadPanel CONSTANT)
    // The text of the squad-name field in the save dialog.
    Q_PROPERTY(QString squadNameSelected READ squadNameSelected WRITE setSquadNameSelected NOTIFY squadNameSelectedChanged)
    // The saved squad being edited: the one opened, or the name this squad was last saved under.
    Q_PROPERTY(QString selectedSquadToLoad READ selectedSquadToLoad NOTIFY selectedSquadToLoadChanged)
    Q_PROPERTY(QStringList loadPlayers READ loadPlayers NOTIFY loadPlayersChanged)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    // Where the back key and the back button lead.
    Q_PROPERTY(QString backScreen READ backScreen CONSTANT)

public:
    // Told when the squad could not be written; the save dialog stays open.
    static inline const QString notSavedNotice = QStringLiteral("FAILED: Squad could not be saved!");

    explicit squadBuilderCreate(QObject *parent = nullptr);
    ~squadBuilderCreate() override;

    Q_INVOKABLE void loadFormation();
    // The formation drop-down's choice: another formation replaces the template (and empties the
    // slots); the one already on the pitch leaves the squad as it is.
    Q_INVOKABLE void chooseFormation(const QString &name);
    Q_INVOKABLE void loadSquad(const QString &squadName);
    Q_INVOKABLE void setRating(int ratingOverride);
    Q_INVOKABLE void setChemistry(int chemOverride);
    Q_INVOKABLE void setValues();
    Q_INVOKABLE void saveSquad();
    Q_INVOKABLE void saveSquadPre();
    Q_INVOKABLE void saveSquadCancel();
    // The answers to the question before replacing another squad: replace it, or go back to the
    // name.
    Q_INVOKABLE void replaceSquadConfirm();
    Q_INVOKABLE void replaceSquadCancel();
    Q_INVOKABLE void cancelButton();
    Q_INVOKABLE void backButton();
    Q_INVOKABLE [[nodiscard]] static bool ConsistsOfWhiteSpace(const QString &s);
    // The back key with nothing open on top of the screen (an open list, the search, the save
    // dialog or a card shown large takes the key first, one press each): leave. The challenge
    // screen has a step of its own.
    Q_INVOKABLE virtual void backKey();
    // Closes the search panel unless it is hidden or already closing.
    Q_INVOKABLE void closeChooser();

    // Places a template that is already loaded (loadFormation reads it by the drop-down's name).
    bool placeTemplate(const formationTemplate &formation, const QString &name);

    [[nodiscard]] QString dropdownTextFormation() const { return m_formation; }
    void setDropdownTextFormation(const QString &name);
    [[nodiscard]] QStringList formationNames() const { return m_formationNames; }
    [[nodiscard]] squadModel *squad() const { return m_squad; }
    [[nodiscard]] LineRendererScript *lines() const { return m_lines; }
    [[nodiscard]] int placement() const { return m_placement; }
    [[nodiscard]] panelControl *playerChooser() const { return m_playerChooser; }
    [[nodiscard]] panelControl *saveSquadPanel() const { return m_saveSquadPanel; }
    [[nodiscard]] panelControl *replaceSquadPanel() const { return m_replaceSquadPanel; }
    [[nodiscard]] QString squadNameSelected() const { return m_squadName; }
    void setSquadNameSelected(const QString &name);
    [[nodiscard]] QString selectedSquadToLoad() const { return m_selectedSquadToLoad; }
    [[nodiscard]] QStringList loadPlayers() const { return m_loadPlayers; }
    [[nodiscard]] static QColor orange();
    [[nodiscard]] static QString backScreen();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void dropdownTextFormationChanged();
    void formationPlaced();
    void squadNameSelectedChanged();
    void selectedSquadToLoadChanged();
    void loadPlayersChanged();
    // A chemistry pass has shown its result (tests and the benchmark wait for it).
    void chemistryShown();
    // The slots of a saved squad have been filled.
    void valuesSet();

private:
    void open();
    // Stores the squad under the typed name, replacing any squad of that name.
    void writeSquad();
    // Shows a pass's figure; the search closes when it is still the showing the pass was started
    // from (a search opened since belongs to the next slot).
    void showChemistry(int chemistry, int chooserShowing);

    QString m_formation;
    QStringList m_formationNames;
    squadModel *m_squad;
    LineRendererScript *m_lines;
    panelControl *m_playerChooser;
    panelControl *m_saveSquadPanel;
    panelControl *m_replaceSquadPanel;
    int m_placement = 0;
    QString m_squadName;
    QString m_selectedSquadToLoad;
    QStringList m_loadPlayers;
};
