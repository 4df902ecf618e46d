#pragma once
// A saved pack's or squad's tile with its show/delete dialog, and the class tile of the
// collection. A tile's instance opens the screen-level instance's (`canvas`) dialog and hands it
// its name; the dialog's buttons call the screen-level instance's operations.
#include "ui/panelControl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class ShowOrDelete : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The show/delete dialog (the screen-level instance's is the one on screen).
    Q_PROPERTY(panelControl *myPanel READ myPanel CONSTANT)
    Q_PROPERTY(ShowOrDelete *canvas READ canvas WRITE setCanvas NOTIFY objectsChanged)
    // the name of the tile last tapped (held by the screen-level instance)
    Q_PROPERTY(QString selectedPackObject READ selectedPackObject WRITE setSelectedPackObject NOTIFY selectedPackObjectChanged)
    // the screen the back key leads to; "" for none
    Q_PROPERTY(QString homeScene READ homeScene WRITE setHomeScene NOTIFY homeSceneChanged)
    // a tile's own name (its first text) and, on a class tile, its completion text
    Q_PROPERTY(QString tileName READ tileName WRITE setTileName NOTIFY tileChanged)
    Q_PROPERTY(QString percentText READ percentText WRITE setPercentText NOTIFY tileChanged)

public:
    // Told when the saved file could not be written: the pack or squad is still there.
    static inline const QString packNotDeletedNotice = QStringLiteral("FAILED: Pack could not be deleted!");
    static inline const QString squadNotDeletedNotice = QStringLiteral("FAILED: Squad could not be deleted!");

    explicit ShowOrDelete(QObject *parent = nullptr);

    Q_INVOKABLE void showPanel();
    Q_INVOKABLE void showPack();
    Q_INVOKABLE void showSquad();
    Q_INVOKABLE void deletePack();
    Q_INVOKABLE void deleteSquad();
    Q_INVOKABLE void closePanel();
    Q_INVOKABLE void backButton();
    Q_INVOKABLE void onClick();

    [[nodiscard]] panelControl *myPanel() const { return m_myPanel; }
    [[nodiscard]] ShowOrDelete *canvas() const { return m_canvas; }
    void setCanvas(ShowOrDelete *canvas);
    [[nodiscard]] QString selectedPackObject() const { return m_selected; }
    void setSelectedPackObject(const QString &name);
    [[nodiscard]] QString homeScene() const { return m_homeScene; }
    void setHomeScene(const QString &scene);
    [[nodiscard]] QString tileName() const { return m_tileName; }
    void setTileName(const QString &name);
    [[nodiscard]] QString percentText() const { return m_percentText; }
    void setPercentText(const QString &text);

Q_SIGNALS:
    void objectsChanged();
    void selectedPackObjectChanged();
    void homeSceneChanged();
    void tileChanged();

private:
    void back();
    panelControl *m_myPanel;
    QPointer<ShowOrDelete> m_canvas;
    QString m_selected;
    QString m_homeScene;
    QString m_tileName;
    QString m_percentText;
};
