#pragma once
// The paging of the player search: which of the ids a page of the collection returned become
// result cards, and when scrolling loads the next page. And the names its nation, league and club
// filters offer, in the order a player looks them up.
#include <QSet>
#include <QString>
#include <QStringList>

struct searchBatch
{
    QStringList ids;          // the cards to add to the strip, in query order
    QStringList batchIndex;   // each card's place in the page, as text
    bool cut = false;         // the batch stopped at its tenth card: scrolling may load more
};

class playerSearch
{
public:
    static constexpr int batchSize = 10;
    // How far the offset of the query moves for every page loaded by scrolling.
    static constexpr int pageStep = 10;

    // One batch from a page of ids: a card already in the squad, already in the strip or twice in
    // the page is skipped; after the tenth card the batch is cut, unless the page held exactly ten.
    [[nodiscard]] static searchBatch takeBatch(const QStringList &page, const QSet<QString> &inSquad,
                                               const QSet<QString> &inStrip);
    // Scrolling loads more when the strip is scrolled at least 0.8 of its range, the last batch was
    // cut and the strip shows more than nine cards.
    [[nodiscard]] static bool loadsMore(double scrollPosition, bool isFilling, int shown);

    // Names in alphabetical order as a player reads them: case and accents do not move a name
    // ("Série" stands among the "Serie"s), and names that read alike keep their order.
    [[nodiscard]] static QStringList byName(QStringList names);
    // The filters' names from info19.db, each list by name (the "NONE" row left out); the clubs
    // are those of the league with that name, none for a name that is no league. Throw sqlError
    // when the catalogue cannot be read.
    [[nodiscard]] static QStringList nationNames();
    [[nodiscard]] static QStringList leagueNames();
    [[nodiscard]] static QStringList clubNames(const QString &leagueName);
};
