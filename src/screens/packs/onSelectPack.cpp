/*
 * Turns the store rules' tiles into the variant maps that QML draws, and answers questions about
 * single packs by id. Once QML has set the properties, componentComplete records the store's
 * opening and then calls fillScrollArea, which replaces m_tiles, sets the list's opacity to zero
 * and asks the screen for the fade. packIds and pictureOf read the tiles built there, so they find
 * nothing before the first fill or after destoryChildren. The odds, name and card-count answers
 * come straight from the rules and do not depend on the list.
 */
#include "screens/packs/onSelectPack.h"

#include "rules/ads/adManager.h"
#include "rules/data/devLog.h"
#include "rules/cards/cardLooks.h"
#include "rules/packs/packOdds.h"
#include "rules/packs/packStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/screenWrites.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QUrl>
#include <QVariantMap>

namespace {
// Both helpers take a path without prefix or extension: QFile needs the ":/" form, while addressOf
// gives the "qrc:/" form that QML loads.
bool resourceExists(const QString &path)
{
    return QFile::exists(QStringLiteral(":/") + path + QStringLiteral(".png"));
}

QString addressOf(const QString &path)
{
    return QStringLiteral("qrc:/") + path + QStringLiteral(".png");
}

// The sticker on a tile's picture: the guaranteed rating, or how many cards are inside.
QPair<QString, QString> badgeOf(const QString &packId)
{
    const QString minRating = packCatalogue::packMinRating(packId);
    // The rating is compared as text. A minimum of "84" gives "84+" over RATED, while "0" means no
    // guarantee and falls through to the card count.
    if (minRating != QLatin1String("0"))
        return {minRating + QLatin1Char('+'), QStringLiteral("RATED")};
    return {QString::number(packCatalogue::getPackPlayerNum(packId)), QStringLiteral("CARDS")};
}
} // namespace

onSelectPack::onSelectPack(QObject *parent) : QObject(parent), m_oddsPanel(new panelControl(this)) {}

void onSelectPack::componentComplete()
{
    // A failed write is reported and goes no further, so the list is still built.
    try {
        packStore::storeOpened();
    } catch (const sqlError &e) {
        screenWrites::tell(e, QStringLiteral("the day's count of pack 7"));
    }
    fillScrollArea();
}

QStringList onSelectPack::packIds() const
{
    QStringList ids;
    for (const QVariant &tile : m_tiles) {
        const QString id = tile.toMap().value(QStringLiteral("packId")).toString();
        // Several tiles can carry the same pack id; the first one fixes its place in the result.
        if (!ids.contains(id))
            ids << id;
    }
    return ids;
}

void onSelectPack::fillScrollArea()
{
    // Stays empty when the rules throw, so a failed read leaves an empty list, not the previous
    // tiles.
    QList<storeTile> tiles;
    try {
        // the game runs without advertisements when it has no ad manager (--no-ads, or the setting)
        tiles = packStore::fillScrollArea(resourceExists, adManager::Instance() != nullptr);
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << "store list:" << e.text();
    }
    m_tiles.clear();
    for (const storeTile &t : tiles) {
        const auto [badge, badgeLabel] = badgeOf(t.packId);
        m_tiles << QVariantMap{
            {QStringLiteral("packId"), t.packId},
            {QStringLiteral("picture"), addressOf(t.picture)},
            {QStringLiteral("shortName"), t.shortName},
            {QStringLiteral("labelColor"),
             QVariant::fromValue(QColor::fromRgbF(t.labelColor.red, t.labelColor.green, t.labelColor.blue, t.labelColor.alpha))},
            {QStringLiteral("name"), t.name},
            {QStringLiteral("description"), t.description},
            {QStringLiteral("countText"), t.countText},
            {QStringLiteral("count"), t.count},
            {QStringLiteral("inventory"), t.origin == packOrigin::inventory},
            {QStringLiteral("badge"), badge},
            {QStringLiteral("badgeLabel"), badgeLabel},
            {QStringLiteral("usedUp"), t.backOn.isValid()},
            {QStringLiteral("backText"), t.backText},
        };
    }
    Q_EMIT tilesChanged();
    // Must come before fadeIn, so that the fade starts from an invisible list. On the first fill
    // the opacity is already 0.0 and this call changes nothing.
    tweenOnUpdateCallBack(0.0);
    Q_EMIT fadeIn();
}

void onSelectPack::destoryChildren()
{
    m_tiles.clear();
    Q_EMIT tilesChanged();
}

void onSelectPack::tweenOnUpdateCallBack(qreal newValue)
{
    // qFuzzyCompare scales its tolerance by the smaller operand, so next to 0.0 it would accept
    // almost nothing but an exact match. Adding 1.0 to both sides gives a usable tolerance over
    // the 0 to 1 range.
    if (qFuzzyCompare(m_listOpacity + 1.0, newValue + 1.0))
        return;
    m_listOpacity = newValue;
    Q_EMIT listOpacityChanged();
}

QVariantList onSelectPack::oddsRows(const QString &packId) const
{
    QVariantList rows;
    for (const classChance &c : packOdds::oddsOf(packId)) {
        const QString letter(QLatin1Char(c.letter));
        // A class without a small card keeps its row, with an empty card address.
        const std::optional<QString> look = cardLooks::setSmallCard(letter);
        rows << QVariantMap{{QStringLiteral("letter"), letter},
                            {QStringLiteral("card"), look ? cardLooks::backgroundUrl(*look) : QString()},
                            {QStringLiteral("name"), c.className},
                            {QStringLiteral("percent"), packOdds::percentText(c.probability())},
                            {QStringLiteral("probability"), c.probability()}};
    }
    return rows;
}

QString onSelectPack::guaranteedLine(const QString &packId) const
{
    return packOdds::guaranteedLine(packId);
}

QString onSelectPack::packName(const QString &packId) const
{
    return packCatalogue::getPackName(packId.toInt());
}

int onSelectPack::packPlayerNum(const QString &packId) const
{
    return packCatalogue::getPackPlayerNum(packId);
}

QString onSelectPack::pictureOf(const QString &packId) const
{
    // The first tile with the id wins; an id that is not in the list gives an empty string.
    for (const QVariant &tile : m_tiles) {
        const QVariantMap map = tile.toMap();
        if (map.value(QStringLiteral("packId")).toString() == packId)
            return map.value(QStringLiteral("picture")).toString();
    }
    return QString();
}

QImage onSelectPack::inGreys(const QUrl &picture) const
{
    // QImage opens resources by their ":/" path, not by URL: "qrc:/a.png" has the path "/a.png"
    // and becomes ":/a.png".
    QImage image(picture.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + picture.path() : picture.toLocalFile());
    if (image.isNull())
        return image;
    // This format has 32 bits per pixel, so a scan line can be read as QRgb, and its colours are
    // not multiplied by alpha, so half-transparent edges get their true grey.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Three quarters of the grey, in whole numbers: 200 becomes 150 and 255 becomes 191.
            // Alpha is kept, so the pack's outline does not change.
            const int grey = qGray(line[x]) * 3 / 4;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
