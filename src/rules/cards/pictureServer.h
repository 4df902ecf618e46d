#pragma once
// Where the player pictures, nation flags and club badges come from. The game ships them in its
// packaged data folder (pictures/players, pictures/nations, pictures/clubs) and reads them from
// there through the same HTTP client by default; each of the three base addresses can point to a
// picture server instead. From strongest to weakest:
//   --players-url / --nations-url / --clubs-url on the command line,
//   ZEMBRA_PLAYERS_URL / ZEMBRA_NATIONS_URL / ZEMBRA_CLUBS_URL in the environment,
//   [pictures] players= / nations= / clubs= in <per-user folder>/zembra.ini,
//   the bundled folders as file: addresses.
// The same file holds the transfer timeout (timeoutMs=) and the size limits of a picture.
#include <QString>
#include <QUrl>

class pictureServer
{
public:
    enum class kind { player, nation, club };

    // The base address of one kind of picture, always ending in "/".
    [[nodiscard]] static QString baseAddress(kind k);
    // The bundled folder of that kind as a file: address.
    [[nodiscard]] static QString bundledAddress(kind k);
    // The address of one picture: players end in ".png?v=9", flags and badges in ".png".
    // An id that is not made of letters, digits, "_" and "-" gives an empty address, so that
    // nothing read from data can reach another folder or server.
    [[nodiscard]] static QUrl address(kind k, const QString &id);
    [[nodiscard]] static bool isSafeId(const QString &id);
    // The same picture in the bundled folder; empty for an unsafe id.
    [[nodiscard]] static QUrl bundledPicture(kind k, const QString &id);

    // Command-line choices; an empty text forgets the choice.
    static void setBaseAddress(kind k, const QString &address);
    static void setTransferTimeoutMs(int ms);
    static void setLimits(qint64 maxBytes, int maxSide);
    // Forgets every command-line choice and test limit.
    static void reset();

    // How long a transfer may stall before it is given up (default 10 s).
    [[nodiscard]] static int transferTimeoutMs();
    // How long a transfer may last in all, however steadily its bytes trickle in: four times the
    // stall timeout.
    [[nodiscard]] static int transferLimitMs();
    // A picture larger than this many bytes, or whose header says it is wider or higher than
    // maxPictureSide, is refused without being decoded.
    [[nodiscard]] static qint64 maxPictureBytes();
    [[nodiscard]] static int maxPictureSide();

    // <per-user folder>/zembra.ini
    [[nodiscard]] static QString configFile();

    // A picture server's redirects are followed this many times at most.
    static constexpr int maxRedirects = 5;
    static constexpr int defaultTimeoutMs = 10000;
    static constexpr qint64 defaultMaxBytes = 4 * 1024 * 1024;
    static constexpr int defaultMaxSide = 4096;
};
