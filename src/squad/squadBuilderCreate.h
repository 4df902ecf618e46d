#pragma once
// The squad editor of "CreateSquad": it places a formation template in its container, fills the
// slots of a saved squad, keeps the rating and chemistry gauges up to date through the squad
// rules, saves the squad by name and handles the back key. It computes nothing itself: the
// rating, the gauge colours, the save checks and the chemistry pass are squadRules and
// squadChemistry.
#include "squad/formationTemplate.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QStringList>

class LineRendererScript;
class cardLoader;

class squadBuilderCreate : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(SquadBuilderCreate)

    // The caption of the formation drop-down: the formation placed by loadFormation.
    Q_PROPERTY(QString dropdownTextFormation READ dropdownTextFormation WRITE setDropdownTextFormation NOTIFY dropdownTextFormationChanged)
    Q_PROPERTY(QStringList formationNames READ formationNames CONSTANT)
    // The container of the one formation instance, and that instance.
    Q_PROPERTY(QQuickItem *mySquad READ mySquad WRITE setMySquad NOTIFY mySquadChanged)
    Q_PROPERTY(QQuickItem *formationInstance READ formationInstance NOTIFY formationInstanceChanged)
    Q_PROPERTY(QQuickItem *playerChooser READ playerChooser WRITE setPlayerChooser NOTIFY panelsChanged)
    Q_PROPERTY(QQuickItem *saveSquadPanel READ saveSquadPanel WRITE setSaveSquadPanel NOTIFY panelsChanged)
    Q_PROPERTY(QQuickItem *zoomPanel READ zoomPanel WRITE setZoomPanel NOTIFY panelsChanged)
    // The text of the squad-name field in the save dialog.
    Q_PROPERTY(QString squadNameSelected READ squadNameSelected WRITE setSquadNameSelected NOTIFY squadNameSelectedChanged)
    Q_PROPERTY(QString selectedSquadToLoad READ selectedSquadToLoad NOTIFY selectedSquadToLoadChanged)
    Q_PROPERTY(QStringList loadPlayers READ loadPlayers NOTIFY loadPlayersChanged)
    // The two gauges: value, bar colour (CSS value) and how far the bar is filled.
    Q_PROPERTY(int rating READ rating NOTIFY ratingChanged)
    Q_PROPERTY(QColor ratingColour READ ratingColour NOTIFY ratingChanged)
    Q_PROPERTY(double ratingFill READ ratingFill NOTIFY ratingChanged)
    Q_PROPERTY(int chemistry READ chemistry NOTIFY chemistryChanged)
    Q_PROPERTY(QColor chemistryColour READ chemistryColour NOTIFY chemistryChanged)
    Q_PROPERTY(double chemistryFill READ chemistryFill NOTIFY chemistryChanged)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    // Where the back key and the back button lead.
    Q_PROPERTY(QString backScreen READ backScreen CONSTANT)

public:
    explicit squadBuilderCreate(QObject *parent = nullptr);
    ~squadBuilderCreate() override;

    Q_INVOKABLE void loadFormation();
    Q_INVOKABLE void loadSquad(const QString &squadName);
    Q_INVOKABLE void setRating(int ratingOverride);
    Q_INVOKABLE void setChemistry(int chemOverride);
    Q_INVOKABLE void setValues();
    Q_INVOKABLE void setDefaultPositions(QQuickItem *obj);
    Q_INVOKABLE void saveSquad();
    Q_INVOKABLE void saveSquadPre();
    Q_INVOKABLE void saveSquadCancel();
    Q_INVOKABLE void cancelButton();
    Q_INVOKABLE void backButton();
    Q_INVOKABLE void Fade(QQuickItem *obj, double fadeFrom, double fadeTo);
    Q_INVOKABLE [[nodiscard]] static bool ConsistsOfWhiteSpace(const QString &s);
    // The back key: closes the save dialog, then the search (and stops there), else leaves.
    Q_INVOKABLE void backKey();
    // Closes the search panel unless it is hidden or already closing.
    Q_INVOKABLE void closeChooser();

    // Places a template that is already loaded (loadFormation reads it by the drop-down's name).
    bool placeTemplate(const formationTemplate &formation, const QString &name);

    // The slots of a formation instance in slot order (children tagged "Player").
    [[nodiscard]] static QList<QQuickItem *> slotsOf(QQuickItem *instance);
    [[nodiscard]] static cardLoader *loaderOf(QQuickItem *slotItem);
    [[nodiscard]] static QQuickItem *positionLabelOf(QQuickItem *slotItem);
    [[nodiscard]] QList<QQuickItem *> slotItems() const { return slotsOf(m_instance); }
    [[nodiscard]] LineRendererScript *lines() const;

    [[nodiscard]] QString dropdownTextFormation() const { return m_formation; }
    void setDropdownTextFormation(const QString &name);
    [[nodiscard]] QStringList formationNames() const { return m_formationNames; }
    [[nodiscard]] QQuickItem *mySquad() const { return m_mySquad; }
    void setMySquad(QQuickItem *item);
    [[nodiscard]] QQuickItem *formationInstance() const { return m_instance; }
    [[nodiscard]] QQuickItem *playerChooser() const { return m_playerChooser; }
    void setPlayerChooser(QQuickItem *item);
    [[nodiscard]] QQuickItem *saveSquadPanel() const { return m_saveSquadPanel; }
    void setSaveSquadPanel(QQuickItem *item);
    [[nodiscard]] QQuickItem *zoomPanel() const { return m_zoomPanel; }
    void setZoomPanel(QQuickItem *item);
    [[nodiscard]] QString squadNameSelected() const { return m_squadName; }
    void setSquadNameSelected(const QString &name);
    [[nodiscard]] QString selectedSquadToLoad() const { return m_selectedSquadToLoad; }
    [[nodiscard]] QStringList loadPlayers() const { return m_loadPlayers; }
    [[nodiscard]] int rating() const { return m_rating; }
    [[nodiscard]] QColor ratingColour() const;
    [[nodiscard]] double ratingFill() const;
    [[nodiscard]] int chemistry() const { return m_chemistry; }
    [[nodiscard]] QColor chemistryColour() const;
    [[nodiscard]] double chemistryFill() const;
    [[nodiscard]] static QColor orange();
    [[nodiscard]] static QString backScreen();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void dropdownTextFormationChanged();
    void mySquadChanged();
    void formationInstanceChanged();
    void panelsChanged();
    void squadNameSelectedChanged();
    void selectedSquadToLoadChanged();
    void loadPlayersChanged();
    void ratingChanged();
    void chemistryChanged();
    // A chemistry pass has shown its result (tests and the benchmark wait for it).
    void chemistryShown();
    // The slots of a saved squad have been filled.
    void valuesSet();

private:
    void open();
    void showChemistry(int chemistry);
    void computeChemistry();
    static void callPanel(QQuickItem *panel, const char *method);

    QString m_formation;
    QStringList m_formationNames;
    QPointer<QQuickItem> m_mySquad;
    QPointer<QQuickItem> m_instance;
    QPointer<QQuickItem> m_playerChooser;
    QPointer<QQuickItem> m_saveSquadPanel;
    QPointer<QQuickItem> m_zoomPanel;
    QString m_squadName;
    QString m_selectedSquadToLoad;
    QStringList m_loadPlayers;
    int m_rating = 0;
    int m_chemistry = 0;
    bool m_chooserClosing = false;
};
