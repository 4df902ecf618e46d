#pragma once
// The link-line painter of a formation: the colour every line of a squad is drawn in, by the
// link kind the squad gives it (strong green, weak orange, none red). The kinds live in the
// squad; the painter only turns them into colours, and says when the lines may take their
// colours (active: once the template has faded in; all red until then).
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadModel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

class LineRendererScript : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LineRendererScript)
    QML_UNCREATABLE("the squad's screen owns its painter")
    // True once the template root is fully faded in (opacity exactly 1).
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY linesChanged)
    // The colour of every drawn line, in line order.
    Q_PROPERTY(QVariantList colours READ colours NOTIFY coloursChanged)
    Q_PROPERTY(QColor orange READ orangeColour CONSTANT)

public:
    explicit LineRendererScript(squadModel *squad, QObject *parent = nullptr);

    // The two slots (indices) a drawn line joins.
    Q_INVOKABLE [[nodiscard]] int object1(int line) const;
    Q_INVOKABLE [[nodiscard]] int object2(int line) const;

    [[nodiscard]] bool active() const;
    void setActive(bool value);
    [[nodiscard]] int lineCount() const;
    [[nodiscard]] QVariantList colours() const;
    [[nodiscard]] static QColor orangeColour();
    [[nodiscard]] static QColor toColor(const linkColour &colour);
    // How many times the link kinds were worked out (the benchmark reads it).
    [[nodiscard]] int evaluations() const;

Q_SIGNALS:
    void activeChanged();
    void linesChanged();
    void coloursChanged();

private:
    QPointer<squadModel> m_squad;
};
