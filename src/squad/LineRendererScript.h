#pragma once
// The link-line painter of a formation instance, on its child "Lines". It holds the slot pairs the
// template links and gives every drawn line a colour by the link kind of its two players: strong
// green, weak orange, none red. Until the template has faded in (active false) every line is red.
// The kinds are worked out again whenever a slot's player changes; the chemistry pass reads them
// back from the colours, so the pass always sees what the screen shows.
#include "squad/formationTemplate.h"
#include "squad/squadChemistry.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>

class LineRendererScript : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LineRendererScript)
    // True once the template root is fully faded in (opacity exactly 1).
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY linesChanged)
    // The colour of every drawn line, in line order.
    Q_PROPERTY(QVariantList colours READ colours NOTIFY coloursChanged)
    Q_PROPERTY(QColor orange READ orangeColour CONSTANT)

public:
    explicit LineRendererScript(QObject *parent = nullptr);

    // Creates the drawn lines: one for every pair whose two slots exist, at most 23, all red.
    void setLines(const QList<QQuickItem *> &slotItems, const QList<formationLink> &pairs);

    // The two slots a drawn line joins.
    Q_INVOKABLE [[nodiscard]] QQuickItem *object1(int line) const;
    Q_INVOKABLE [[nodiscard]] QQuickItem *object2(int line) const;
    // Works out every line's kind from its two players (all red while not active).
    Q_INVOKABLE void evaluate();

    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool value);
    [[nodiscard]] int lineCount() const { return int(m_links.size()); }
    [[nodiscard]] QVariantList colours() const;
    [[nodiscard]] static QColor orangeColour();
    [[nodiscard]] static QColor toColor(const linkColour &colour);

    // The pairs as slot indices and the kind each line's colour stands for, in line order.
    [[nodiscard]] const QList<formationLink> &links() const { return m_links; }
    [[nodiscard]] QList<linkKind> kinds() const;
    [[nodiscard]] const QList<linkColour> &lineColours() const { return m_colours; }
    // How many times the colours were worked out (the benchmark and the tests read it).
    [[nodiscard]] int evaluations() const { return m_evaluations; }

    // The player of a slot as the links compare it; an empty slot has every text empty.
    [[nodiscard]] static chemPlayer playerOf(QQuickItem *slotItem);

Q_SIGNALS:
    void activeChanged();
    void linesChanged();
    void coloursChanged();

private:
    QList<QPointer<QQuickItem>> m_slots;
    QList<formationLink> m_links;
    QList<linkColour> m_colours;
    bool m_active = false;
    int m_evaluations = 0;
};
