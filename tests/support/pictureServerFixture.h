#pragma once
// A real HTTP server on the loopback interface for picture tests. It records every request's
// path and headers and answers each path as told: a PNG of a given colour and size, 404, a
// stall (reads the request and never answers), a broken PNG, a valid PNG whose header says it is
// huge, a PNG whose header claims 100,000 x 100,000 pixels, a body far larger than any picture
// (sent as the client reads it, so the server itself holds little), a redirect back to the
// same address, for ever, or a picture that comes one byte at a time, never all of it.
#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

class pictureServerFixture : public QObject
{
    Q_OBJECT

public:
    enum class answer { picture, notFound, stall, broken, hugeHeader, hugeBody, giantHeader, redirectLoop, trickle };

    struct request
    {
        QString path;                        // with its query, as sent ("/players/12.png?v=9")
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    explicit pictureServerFixture(QObject *parent = nullptr);
    ~pictureServerFixture() override;

    [[nodiscard]] bool listening() const { return m_server.isListening(); }
    // "http://127.0.0.1:<port>" followed by folder ("/players/")
    [[nodiscard]] QString baseUrl(const QString &folder = QString()) const;

    // How to answer a path (without its query); paths not set get `fallback`.
    void setAnswer(const QString &path, answer how, QColor colour = Qt::red, QSize size = QSize(64, 64));
    void setFallback(answer how, QColor colour = Qt::red, QSize size = QSize(64, 64));

    [[nodiscard]] QList<request> requests() const { return m_requests; }
    [[nodiscard]] QStringList paths() const;
    // Connections the server still holds open (a stalled one stays until the client gives up).
    [[nodiscard]] int openConnections() const;

    // A PNG file of one colour.
    [[nodiscard]] static QByteArray png(QColor colour, QSize size);
    // A well-formed PNG whose header says width x height, 8-bit RGBA, with one tiny data chunk:
    // decoding it whole would need width * height * 4 bytes.
    [[nodiscard]] static QByteArray pngClaiming(quint32 width, quint32 height);
    // The bytes of the 8 MB body still to send to a socket.
    static constexpr qint64 hugeBodyBytes = 8 * 1024 * 1024;

private:
    struct rule
    {
        answer how = answer::picture;
        QColor colour = Qt::red;
        QSize size = QSize(64, 64);
    };
    void onConnection();
    void onData(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const rule &r, const QString &path);
    void sendMore(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, rule> m_rules;
    rule m_fallback;
    QList<request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket *, qint64> m_stillToSend;
};
