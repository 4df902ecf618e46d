/*
 * Builds the addresses of card pictures and supplies the limits for fetching them. A setting is
 * looked up in the process-wide choices first, then in the settings file, then in the built-in
 * default; base addresses also consult the environment after the choices. Nothing looked up is
 * cached here, so a new choice counts from the next call. Ids are checked before they are joined
 * to an address.
 */
#include "rules/cards/pictureServer.h"

#include "rules/data/devLog.h"
#include "rules/data/platform.h"

#include <QSettings>
#include <algorithm>
#include <array>
#include <limits>

namespace {
// An empty text or a zero means "not chosen", so a default-constructed value holds no choices at
// all; reset relies on this.
struct overrides
{
    std::array<QString, 3> bases;
    int timeoutMs = 0;
    qint64 maxBytes = 0;
    int maxSide = 0;
};

overrides &chosen()
{
    static overrides value;
    return value;
}

// The enum's values 0 to 2 index the three bases, so a further kind needs a larger array.
int index(pictureServer::kind k)
{
    return int(k);
}

// The name serves twice: as the bundled folder and as the key under [pictures] in the settings
// file.
const char *folder(pictureServer::kind k)
{
    switch (k) {
    case pictureServer::kind::player:
        return "players";
    case pictureServer::kind::nation:
        return "nations";
    case pictureServer::kind::club:
        return "clubs";
    }
    return "players";
}

const char *environmentName(pictureServer::kind k)
{
    switch (k) {
    case pictureServer::kind::player:
        return "ZEMBRA_PLAYERS_URL";
    case pictureServer::kind::nation:
        return "ZEMBRA_NATIONS_URL";
    case pictureServer::kind::club:
        return "ZEMBRA_CLUBS_URL";
    }
    return "ZEMBRA_PLAYERS_URL";
}

QString withSlash(QString address)
{
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return address;
}

// A missing key gives an invalid QVariant, which callers see as an empty text or a failed number
// conversion.
QVariant configValue(const QString &key)
{
    QSettings config(pictureServer::configFile(), QSettings::IniFormat);
    return config.value(QStringLiteral("pictures/") + key);
}

qint64 positiveSetting(qint64 chosenValue, const QString &key, qint64 fallback)
{
    if (chosenValue > 0)
        return chosenValue;
    bool ok = false;
    const qint64 value = configValue(key).toLongLong(&ok);
    // Text that is no number, zero and negative values all give the fallback: timeoutMs=0 in the
    // file means 10000.
    return ok && value > 0 ? value : fallback;
}
} // namespace

QString pictureServer::bundledAddress(kind k)
{
    const QString packaged = platform::packagedDataDir();
    // Starts and ends with a slash, so the packaged form reads "assets:/pictures/players/" without
    // further joining.
    const QString sub = QStringLiteral("/pictures/") + QLatin1String(folder(k)) + QLatin1Char('/');
    // packaged files on a phone are not on the file system ("assets:")
    if (packaged.startsWith(QLatin1String("assets:")))
        return QStringLiteral("assets:") + sub;
    return withSlash(QUrl::fromLocalFile(packaged + sub).toString());
}

QString pictureServer::baseAddress(kind k)
{
    if (const QString &c = chosen().bases[std::size_t(index(k))]; !c.isEmpty())
        return withSlash(c);
    // A variable that is set but empty counts as unset, and the search goes on to the file.
    if (const QString env = qEnvironmentVariable(environmentName(k)); !env.isEmpty())
        return withSlash(env);
    if (const QString fromFile = configValue(QLatin1String(folder(k))).toString(); !fromFile.isEmpty())
        return withSlash(fromFile);
    return bundledAddress(k);
}

bool pictureServer::isSafeId(const QString &id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    for (const QChar c : id) {
        // Only ASCII ranges pass, so accented letters are refused along with ".", "/", ":" and
        // "%".
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!ok)
            return false;
    }
    return true;
}

namespace {
QString suffixOf(pictureServer::kind k)
{
    // QUrl parses "?v=9" as the query, so the path still ends in ".png".
    return k == pictureServer::kind::player ? QStringLiteral(".png?v=9") : QStringLiteral(".png");
}
} // namespace

QUrl pictureServer::address(kind k, const QString &id)
{
    if (!isSafeId(id)) {
        qCWarning(lcCards) << "refusing the picture id" << id;
        return QUrl();
    }
    // The base always ends in a slash, so the id can be appended directly.
    return QUrl(baseAddress(k) + id + suffixOf(k));
}

QUrl pictureServer::bundledPicture(kind k, const QString &id)
{
    if (!isSafeId(id))
        return QUrl();
    // Skips the chosen, environment and file addresses, and refuses a bad id without logging it.
    return QUrl(bundledAddress(k) + id + suffixOf(k));
}

void pictureServer::setBaseAddress(kind k, const QString &address)
{
    chosen().bases[std::size_t(index(k))] = address;
}

void pictureServer::setTransferTimeoutMs(int ms)
{
    chosen().timeoutMs = ms;
}

void pictureServer::setLimits(qint64 maxBytes, int maxSide)
{
    chosen().maxBytes = maxBytes;
    chosen().maxSide = maxSide;
}

void pictureServer::reset()
{
    chosen() = overrides{};
}

int pictureServer::transferTimeoutMs()
{
    return int(positiveSetting(chosen().timeoutMs, QStringLiteral("timeoutMs"), defaultTimeoutMs));
}

int pictureServer::transferLimitMs()
{
    // Multiplied in 64 bits and then capped, because a timeout above 536870911 ms times four would
    // overflow an int. The default 10000 gives 40000.
    return int(std::min<qint64>(qint64(transferTimeoutMs()) * 4, std::numeric_limits<int>::max()));
}

qint64 pictureServer::maxPictureBytes()
{
    return positiveSetting(chosen().maxBytes, QStringLiteral("maxBytes"), defaultMaxBytes);
}

int pictureServer::maxPictureSide()
{
    return int(positiveSetting(chosen().maxSide, QStringLiteral("maxSide"), defaultMaxSide));
}

QString pictureServer::configFile()
{
    return platform::userFile(QStringLiteral("zembra.ini"));
}
