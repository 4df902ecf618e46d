#include "pictureServerFixture.h"

#include <QBuffer>
#include <algorithm>
#include <QImage>
#include <QTcpSocket>
#include <QTimer>

pictureServerFixture::pictureServerFixture(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &pictureServerFixture::onConnection);
    m_server.listen(QHostAddress::LocalHost, 0);
}

pictureServerFixture::~pictureServerFixture()
{
    // the sockets go first, while the buffers they report to still exist
    for (const auto &socket : std::as_const(m_sockets))
        if (socket) {
            socket->disconnect(this);
            socket->abort();
            delete socket.data();
        }
}

QString pictureServerFixture::baseUrl(const QString &folder) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) + folder;
}

void pictureServerFixture::setAnswer(const QString &path, answer how, QColor colour, QSize size)
{
    m_rules.insert(path, rule{how, colour, size});
}

void pictureServerFixture::setFallback(answer how, QColor colour, QSize size)
{
    m_fallback = rule{how, colour, size};
}

QStringList pictureServerFixture::paths() const
{
    QStringList list;
    for (const request &r : m_requests)
        list << r.path;
    return list;
}

int pictureServerFixture::openConnections() const
{
    int open = 0;
    for (const auto &socket : m_sockets)
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            ++open;
    return open;
}

QByteArray pictureServerFixture::png(QColor colour, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void pictureServerFixture::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] {
            m_buffers.remove(socket);
            m_stillToSend.remove(socket);
        });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { sendMore(socket); });
    }
}

void pictureServerFixture::onData(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // a client may send several requests on one connection, one after another
    while (true) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        request r;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.path = QString::fromLatin1(first.value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                r.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        m_requests.append(r);
        const QString bare = r.path.section(QLatin1Char('?'), 0, 0);
        respond(socket, m_rules.value(bare, m_fallback), r.path);
    }
}

void pictureServerFixture::respond(QTcpSocket *socket, const rule &r, const QString &path)
{
    QByteArray status = "200 OK";
    QByteArray body;
    switch (r.how) {
    case answer::stall:
        return; // the request was read; no answer ever comes
    case answer::notFound:
        status = "404 Not Found";
        body = "no such picture";
        break;
    case answer::picture:
        body = png(r.colour, r.size);
        break;
    case answer::broken: {
        // a real PNG signature and header, then the data cut off and garbled
        body = png(r.colour, r.size).left(40) + QByteArray(200, '\x5a');
        break;
    }
    case answer::hugeHeader: {
        // a valid PNG whose header says 5000 x 5000: one bit per pixel keeps it small to send
        QImage image(5000, 5000, QImage::Format_Mono);
        image.fill(0);
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        break;
    }
    case answer::hugeBody: {
        // a real picture first, then zeros, handed out as the client takes them
        body = png(r.colour, r.size);
        const qint64 total = body.size() + hugeBodyBytes;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(total)
                      + "\r\nConnection: keep-alive\r\n\r\n" + body);
        m_stillToSend.insert(socket, hugeBodyBytes);
        return;
    }
    case answer::trickle: {
        // promises a large picture and sends a byte of it now and then: never idle, never done
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 1000000\r\nConnection: keep-alive\r\n\r\n"
                      + png(r.colour, r.size).left(8));
        auto *drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket] { socket->write(QByteArray(1, '\0')); });
        drip->start(100);
        return;
    }
    case answer::giantHeader:
        body = pngClaiming(100000, 100000);
        break;
    case answer::redirectLoop:
        // back to where it came from, with a query that changes so that no cache can end the loop
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + path.section(QLatin1Char('?'), 0, 0).toLatin1() + "?hop="
                      + QByteArray::number(m_requests.size()) + "\r\nContent-Length: 0\r\nConnection: keep-alive\r\n\r\n");
        return;
    }
    QByteArray head = "HTTP/1.1 " + status + "\r\nContent-Type: image/png\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n\r\n";
    socket->write(head + body);
}

void pictureServerFixture::sendMore(QTcpSocket *socket)
{
    auto left = m_stillToSend.find(socket);
    if (left == m_stillToSend.end() || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // a little at a time: the client's reading decides the pace
    if (socket->bytesToWrite() > 256 * 1024)
        return;
    const qint64 chunk = std::min<qint64>(*left, 128 * 1024);
    *left -= chunk;
    if (*left == 0)
        m_stillToSend.erase(left);
    socket->write(QByteArray(chunk, '\0'));
}

namespace {
quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray out(4, '\0');
    out[0] = char(value >> 24);
    out[1] = char(value >> 16);
    out[2] = char(value >> 8);
    out[3] = char(value);
    return out;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32Of(typed));
}
} // namespace

QByteArray pictureServerFixture::pngClaiming(quint32 width, quint32 height)
{
    // width, height, 8 bits, colour type 6 (RGBA), deflate, adaptive filter, no interlace
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    // the start of a deflate stream of zeros, as far as it goes
    const QByteArray data = qCompress(QByteArray(4096, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", {});
}
