/*
 * Prepares the selected pack for the opening screen and runs its tear. preparePack reads the pack
 * number from the settings, loads or draws the picture and cuts the halves from it. open is a
 * chain of checks that ends in pendingPack::tear; only after that write succeeds does the object
 * count as opened, so a refusal leaves the pack as it was. m_enabledClick carries that state:
 * preparePack sets it, a recorded tear clears it, and torn is its opposite. The static helpers
 * touch no members and work without a pack object.
 */
#include "screens/packs/packScript.h"
#include "rules/packs/packCatalogue.h"

#include "rules/data/devLog.h"
#include "ui/music.h"
#include "rules/packs/packStore.h"
#include "rules/data/playerController.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/transferObjectScript.h"
#include "rules/packs/packDraw.h"
#include "ui/windowShow.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

const QString packScript::chooseAgainNotice = QStringLiteral("Choose the pack again in the store to open it.");

packScript::packScript(QObject *parent) : QObject(parent) {}

void packScript::componentComplete()
{
    preparePack();
}

void packScript::preparePack()
{
    // A failed read leaves the number empty. toInt then gives 0, and the rest still runs, so the
    // screen gets a picture in any case.
    try {
        m_packNum = settingsStore::getString(keys::mySelectedPack);
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << e.text();
        m_packNum.clear();
    }
    const int id = m_packNum.toInt();
    m_shortName = packCatalogue::getPackShortName(id);
    const packColor label = packCatalogue::getPackTextColor(id);
    m_labelColor = QColor::fromRgbF(label.red, label.green, label.blue, label.alpha);
    // Decides whether the regular picture is used. A path that only deliveredPicture accepts is
    // chosen too; if it does not load as a resource, packPicture draws a placeholder.
    m_picturePath = picturePathFor(m_packNum, [](const QString &path) {
        return QFile::exists(QStringLiteral(":/") + path + QStringLiteral(".png")) || packStore::deliveredPicture(path);
    });
    // Order matters: this call also sets m_placeholder, and the halves are cut from the finished
    // m_full, so a drawn pack tears just like a loaded one.
    m_full = packPicture(m_picturePath, m_packNum, &m_placeholder);
    m_halves = cutPack(m_full);
    // False until here, so a tap before the pack is prepared is refused. The signals come after
    // all the members are set, so a binding never reads a half-prepared pack.
    m_enabledClick = true;
    Q_EMIT packChanged();
    Q_EMIT openedChanged();
}

// The refusals come first and the writes after them. Up to the recorded tear each return leaves
// m_enabledClick set, so the pack can be tapped again once the cause is gone.
bool packScript::open()
{
    if (!m_enabledClick)
        return false;
    if (m_blocked)
        return false;

    // only a pack drawn whole is torn: anything less leaves the pack where it is
    const QStringList players = transferObjectScript::Instance()->getSelectedPlayers();
    if (!packDraw::wholePack(m_packNum, players)) {
        qCWarning(lcPacks) << "pack" << m_packNum << "was drawn with" << players.size() << "cards: not opened";
        tell(packDraw::notDrawnNotice);
        return false;
    }
    // where the pack comes from is what the player tapped, never a guess
    const std::optional<packOrigin> origin = packStore::selectedOrigin();
    if (!origin) {
        qCWarning(lcPacks) << "pack" << m_packNum << "was not chosen from a tile: not opened";
        tell(chooseAgainNotice);
        return false;
    }

    // the pack leaves the inventory and its cards are recorded in one go, so a game that dies
    // from here on still delivers them on its next start; a tear that is not recorded opens nothing
    try {
        m_pendingId = pendingPack::tear(m_packNum, players, *origin);
        transferObjectScript::Instance()->setPendingId(m_pendingId);
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << "the torn pack was not recorded:" << e.text();
        m_pendingId = 0;
        tell(pendingPack::notRecordedNotice);
        return false;
    }
    // Dropped only once the tear is recorded: after a failed write the origin is still there for
    // another tap.
    packStore::forgetSelectedOrigin();

    if (music::exists())
        music::instance()->packOpening();
    m_enabledClick = false;

    // The tear is already recorded, so a failed read here must not stop the opening. With the
    // rating unread it stays 0 and nothing is celebrated; with only the letter unread, the
    // fireworks can still run, without the extra confetti.
    int rating = 0;
    QString classLetter;
    try {
        rating = settingsStore::getInt(keys::bestPlayerRating);
        classLetter = settingsStore::getString(keys::bestPlayerQ);
    } catch (const sqlError &e) {
        qCWarning(lcPacks) << e.text();
    }
    m_celebration = celebrationFor(rating, classLetter);
    if (m_celebration.fireworks && music::exists())
        music::instance()->goodPlayer();

    // openedChanged also announces fireworks and confettiTOTY, so it must follow the assignment of
    // m_celebration. opened comes last, so the animations start with the final values in place.
    Q_EMIT openedChanged();
    Q_EMIT opened();
    return true;
}

void packScript::tell(const QString &notice)
{
    windowShow::instance()->showToastOnUiThread(notice);
}

void packScript::setBlocked(bool blocked)
{
    if (m_blocked == blocked)
        return;
    m_blocked = blocked;
    Q_EMIT blockedChanged();
}

packHalves packScript::cutPack(const QImage &picture)
{
    // A null picture gives null halves and zero sizes.
    packHalves halves;
    if (picture.isNull())
        return halves;
    // Width 300 gives two halves of 150 that meet at column 150. Width 301 has its middle at
    // 150.5: both halves are 150 wide, the right one starts at 150, and column 300 is in neither.
    // Width 303 gives halves of 151 with the right one starting at 152, so column 151 is in
    // neither.
    const double middle = picture.width() * 0.5;
    halves.width = int(std::floor(middle));
    halves.height = picture.height();
    halves.rightX = int(std::nearbyint(middle)); // the default rounding mode sends ties to the even
    halves.left = picture.copy(0, 0, halves.width, halves.height);
    halves.right = picture.copy(halves.rightX, 0, halves.width, halves.height);
    return halves;
}

celebration packScript::celebrationFor(int rating, const QString &classLetter)
{
    celebration c;
    // The limit is exclusive: 86 sets off nothing, 87 the fireworks. The letter counts only above
    // it, so a "y" card rated 80 earns nothing.
    if (rating > 86) {
        c.fireworks = true;
        c.confettiTOTY = classLetter == QLatin1String("y") || classLetter == QLatin1String("x");
    }
    return c;
}

QString packScript::picturePathFor(const QString &packNum, const std::function<bool(const QString &)> &exists)
{
    const QString regular = QStringLiteral("RegularPacks/pack") + packNum;
    // Only the regular path is tested. The inventory path is returned unchecked, and packPicture
    // copes if it does not load.
    if (exists(regular))
        return regular;
    return packStore::inventoryPicture(packNum);
}

QImage packScript::packPicture(const QString &path, const QString &packNum, bool *drawn)
{
    QImage picture(QStringLiteral(":/") + path + QStringLiteral(".png"));
    // Written on both outcomes, before either return, so a flag left over from an earlier pack
    // cannot survive.
    if (drawn)
        *drawn = picture.isNull();
    if (!picture.isNull())
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return drawPlaceholder(packNum, packCatalogue::getPackShortName(packNum.toInt()));
}

namespace {
struct packTint
{
    QColor top, bottom, edge;
};

packTint tintFor(const QString &packNum)
{
    // Numbers of three or more characters lose their last one, so "301" takes the colours of "30",
    // while "30" and "2" are looked up as they are. Without a match, as for an empty number, the
    // gold colours at the end apply.
    const QString key = packNum.size() > 2 ? packNum.left(packNum.size() - 1) : packNum;
    if (key == QLatin1String("2"))
        return {QColor("#3a7bd5"), QColor("#0b2a6b"), QColor("#9fd0ff")};
    if (key == QLatin1String("3"))
        return {QColor("#2b2b2b"), QColor("#050505"), QColor("#f2c94c")};
    if (key == QLatin1String("4"))
        return {QColor("#f7f1dc"), QColor("#c9b27a"), QColor("#fffaf0")};
    if (key == QLatin1String("7"))
        return {QColor("#c2185b"), QColor("#3a0a4a"), QColor("#ff9bd0")};
    if (key == QLatin1String("30"))
        return {QColor("#333d4d"), QColor("#0d1118"), QColor("#ff8a3d")};
    return {QColor("#f6d365"), QColor("#b8891a"), QColor("#fff4c2")};
}
} // namespace

QImage packScript::drawPlaceholder(const QString &packNum, const QString &shortName)
{
    const QSize size(300, 440);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting; this also
    // keeps the area around the pack transparent.
    image.fill(Qt::transparent);
    const packTint tint = tintFor(packNum);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // the foil: a rounded body with crimped ends
    QPainterPath body;
    body.addRoundedRect(QRectF(8, 18, size.width() - 16, size.height() - 36), 22, 22);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, tint.top.lighter(115));
    fill.setColorAt(0.55, tint.top);
    fill.setColorAt(1, tint.bottom);
    p.fillPath(body, fill);
    // The body spans y 18 to 422 and the crimps 4 to 22 and 418 to 436, so each overlaps the foil
    // by 4 pixels and no gap shows.
    for (int y : {4, size.height() - 22}) {
        QLinearGradient crimpFill(0, y, 0, y + 18);
        crimpFill.setColorAt(0, tint.edge);
        crimpFill.setColorAt(1, tint.bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(crimpFill);
        p.drawRoundedRect(QRectF(14, y, size.width() - 28, 18), 6, 6);
        p.setPen(QPen(tint.bottom.darker(130), 2));
        for (int x = 22; x < size.width() - 20; x += 10)
            p.drawLine(x, y + 3, x, y + 15);
    }

    // diagonal shine stripes
    p.save();
    // The stripes and the glow are drawn past the foil's edges, and the clip cuts them to its
    // shape. The save and restore around them keep the clip off the crest and the word.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    // Each stripe leans 260 pixels to the right on its way up, so the first ones must start left
    // of the picture: i = -4 runs from x = -240 at the bottom to 20 at the top.
    for (int i = -4; i < 8; ++i) {
        QPainterPath stripe;
        const double x = i * 60.0;
        stripe.moveTo(x, size.height());
        stripe.lineTo(x + 26, size.height());
        stripe.lineTo(x + 26 + 260, 0);
        stripe.lineTo(x + 260, 0);
        stripe.closeSubpath();
        p.fillPath(stripe, QColor(255, 255, 255, 26));
    }
    QRadialGradient glow(size.width() * 0.5, size.height() * 0.42, size.width() * 0.55);
    glow.setColorAt(0, QColor(255, 255, 255, 120));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);
    p.restore();

    // a crest in the middle
    const QPointF centre(size.width() * 0.5, size.height() * 0.42);
    // The points are offsets from the glow's centre, which keeps crest and glow together. The
    // first point given to quadTo is the control point, so the sides curve towards it and meet at
    // the tip, 88 below the centre.
    QPainterPath shield;
    shield.moveTo(centre + QPointF(-62, -74));
    shield.lineTo(centre + QPointF(62, -74));
    shield.lineTo(centre + QPointF(62, 10));
    shield.quadTo(centre + QPointF(56, 64), centre + QPointF(0, 88));
    shield.quadTo(centre + QPointF(-56, 64), centre + QPointF(-62, 10));
    shield.closeSubpath();
    p.setPen(QPen(tint.edge, 5));
    p.setBrush(tint.bottom);
    p.drawPath(shield);
    QFont letter(QStringLiteral("DejaVu Sans"));
    letter.setBold(true);
    letter.setPixelSize(96);
    p.setFont(letter);
    p.setPen(tint.edge);
    // The box has the shield's width and top edge but ends 12 pixels above its tip, so the letter
    // sits a little above the shield's middle.
    p.drawText(QRectF(centre.x() - 62, centre.y() - 74, 124, 150), Qt::AlignCenter, QStringLiteral("Z"));

    QFont word(QStringLiteral("DejaVu Sans"));
    word.setBold(true);
    word.setPixelSize(22);
    word.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(word);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(QRectF(0, 52, size.width(), 30), Qt::AlignCenter, QStringLiteral("ZEMBRA"));
    Q_UNUSED(shortName) // the screen prints the short name over the picture
    p.end();
    return image;
}
