#pragma once
// A formation template: eleven slots named by position code (a suffix after a hyphen tells
// repeated codes apart: "CB-1", "CB-2"), where they stand on the pitch, and the slot pairs
// joined by link lines. Templates are JSON files loaded by their resource path,
// "Formations/" + name (or "Sbc/Prefabs/" + challenge id for a challenge layout).
//
// File shape:
//   { "slots": [ { "name": "RB", "x": 0.86, "y": 0.7 }, ..., { "name": "GK", "x": 0.5, "y": 0.9 }, ... ],
//     "links": [ ["GK", "CB-1"], ... ] }
// x runs from the left touchline (0) to the right one (1), y from the opponent's goal line (0)
// down to the own goal line (1), so the keeper stands at the bottom. The slot order is the order
// of the squad record (player0 to player10) and of everything that walks the slots. The shipped
// templates list the defenders from right to left, then the keeper, the midfield and the attack:
// the match takes the last slot coded GK, RB, CB or LB for its keeper, so a template has exactly
// one keeper and no RB, CB or LB slot after him (wing-backs RWB and LWB do not count).
//
// A challenge layout is read the same way with looser rules: at most eleven slots, any mix of
// positions, and slots marked "locked": true, which stand on the pitch with the locked card look,
// never take a player and count for nothing.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QJsonObject;

struct formationSlot
{
    QString name;       // object name, e.g. "CB-2"
    QString position;   // the text before the first hyphen, e.g. "CB"
    double x = 0;
    double y = 0;
    bool locked = false; // a challenge slot that takes no player
};

struct formationLink
{
    int object1 = -1;   // slot indices into formationTemplate::slots
    int object2 = -1;
};

class formationTemplate
{
public:
    // Which rules a template must keep: a formation's, or a challenge layout's.
    enum class kind { formation, challenge };

    static constexpr int slotCount = 11;   // the squad record has room for exactly eleven
    static constexpr int maxLinks = 23;    // line1 .. line23 of the line painter

    QList<formationSlot> playerSlots;   // in slot order
    QList<formationLink> links;

    // The position codes a slot may carry.
    [[nodiscard]] static const QStringList &positionCodes();
    // The text of a slot name before its first hyphen (the whole name when there is none).
    [[nodiscard]] static QString positionOf(const QString &slotName);

    // Whether a formation name may become part of a resource path: free text for the player to
    // read, but never a way out of the Formations folder (no separators, no "..").
    [[nodiscard]] static bool isSafeName(const QString &name);

    // Parse a template from JSON text. Returns no template when the text is not a template or
    // breaks the template rules; the reasons go to *errors when given.
    [[nodiscard]] static std::optional<formationTemplate> fromJson(const QByteArray &json,
                                                                   QStringList *errors = nullptr,
                                                                   kind rules = kind::formation);
    // The same from a JSON object already parsed (a challenge layout carries more than the slots).
    [[nodiscard]] static std::optional<formationTemplate> fromJsonObject(const QJsonObject &root,
                                                                         QStringList *errors = nullptr,
                                                                         kind rules = kind::formation);
    // Load "<root>/<resourcePath>.json", e.g. root ":/" and "Formations/4-4-2".
    [[nodiscard]] static std::optional<formationTemplate> loadPath(const QString &resourcePath,
                                                                   const QString &root = QStringLiteral(":/"),
                                                                   QStringList *errors = nullptr);
    // Load a formation by its name: "Formations/" + name.
    [[nodiscard]] static std::optional<formationTemplate> loadFormation(const QString &name,
                                                                        const QString &root = QStringLiteral(":/"),
                                                                        QStringList *errors = nullptr);
    // The names of the formations under <root>/Formations, in name order.
    [[nodiscard]] static QStringList formationNames(const QString &root = QStringLiteral(":/"));

    // Every rule the template breaks, in words; empty when it is a sound template.
    [[nodiscard]] QStringList validate(kind rules = kind::formation) const;

    // The index of the slot with that object name, -1 when there is none.
    [[nodiscard]] int slotIndex(const QString &slotName) const;
    // The slot position codes (labels) in slot order.
    [[nodiscard]] QStringList slotPositions() const;
    // True when slots a and b are joined by a link, in either direction.
    [[nodiscard]] bool linked(int a, int b) const;
};
