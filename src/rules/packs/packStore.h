#pragma once
// The pack store's rules: the list of packs the player can open (the inventory first, sorted and
// counted, then the regular packs), the pictures they show, and the daily limit of the ZEMBRA
// Pack (id 7): three openings a day, counted when the revealed card is tapped.
#include "rules/packs/packCatalogue.h"
#include "rules/packs/pendingPack.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

// One tile of the store's list.
struct storeTile
{
    QString packId;     // the tile's name
    QString picture;    // resource path of the pack picture
    QString shortName;  // printed on the picture
    packColor labelColor;
    QString name;
    QString description;
    QString countText;  // rich-text colour markup
    int count = -1;     // packs held, or pack 7's openings left today; -1 for an unlimited pack
    packOrigin origin = packOrigin::regular;
    // Pack 7 with today's openings used up: the day it can be opened again (invalid otherwise),
    // and how the tile says so.
    QDate backOn;
    QString backText;
};

// What a tap on a tile leads to.
struct openingVerdict
{
    bool allowed = true;
    bool showAd = false;  // pack 7 asks for a full-screen advertisement (the opening never waits for it)
    QString notice;       // shown when the tap is refused
};

class packStore
{
public:
    using pictureTest = std::function<bool(const QString &path)>;

    static constexpr int packSevenPerDay = 3;
    static const QString dailyLimitNotice;

    // The picture key of an inventory pack: the id when it has fewer than three characters, else
    // the id without its last character (101 to 104 share 10, 301 shares 30).
    [[nodiscard]] static QString inventoryPictureKey(const QString &packId);
    [[nodiscard]] static QString inventoryPicture(const QString &packId);
    [[nodiscard]] static QString regularPicture(int packId);
    // The pictures the game delivers: a regular one for packs 1, 2, 3, 4 and 7, an inventory one
    // for the key of every catalogue pack. The screen passes its own resource test instead.
    [[nodiscard]] static bool deliveredPicture(const QString &path);

    // The inventory's entries sorted as text ("10" < "101" < "30"), each distinct one with its count.
    [[nodiscard]] static QList<QPair<QString, int>> sortedInventory(const QString &inventory);

    // When the store opens: a new day of the year puts pack 7's count back to 0.
    static void storeOpened();
    // The tiles of the list, inventory first (entries without a picture are left out). Without
    // advertisements in the game the descriptions leave them out too.
    [[nodiscard]] static QList<storeTile> fillScrollArea(const pictureTest &exists = deliveredPicture,
                                                         bool advertisements = true);
    // storeOpened, then the list.
    [[nodiscard]] static QList<storeTile> openStore(const pictureTest &exists = deliveredPicture,
                                                    bool advertisements = true);

    // Pack 7's openings left today as the store shows them (3 - "PackNumOpen").
    [[nodiscard]] static int packSevenLeft();
    // A tap on pack 7 would be refused now: its openings of the day are used up (a new year
    // always opens it).
    [[nodiscard]] static bool packSevenUsedUp();
    // While pack 7 is used up, the first day a tap opens it again by the game's clock: the next
    // day of the year after the one its openings were counted on, or the first day of a new
    // year. Nothing while it can be opened.
    [[nodiscard]] static std::optional<QDate> packSevenBackOn();
    // What the tile of a used-up pack 7 says: "BACK TOMORROW", or the day ("BACK ON 21 MAY", with
    // the year when it is not this one).
    [[nodiscard]] static QString backOnText(const QDate &day);

    // A tap on a tile: the daily limit of pack 7 (with the new-year reset), nothing for the others.
    [[nodiscard]] static openingVerdict startOpening(const QString &packId);
    // The opening itself: stores the pack id in "mySelectedPack" and remembers where it came from.
    static void openingNow(const QString &packId, packOrigin origin);
    // Where the pack about to be opened came from: the tile the player tapped, or the regular pack
    // that "Next" opens again. Nothing when neither happened since the last tear (a new run starts
    // with nothing): the opening then takes nothing and asks for the pack to be chosen again.
    [[nodiscard]] static std::optional<packOrigin> selectedOrigin();
    static void setSelectedOrigin(packOrigin origin);
    // The tear used the origin: the next opening needs a tap or a "Next" of its own.
    static void forgetSelectedOrigin();
};
