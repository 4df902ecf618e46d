#pragma once
// What every fuzz target shares: the input read as the game reads stored text, a throw-away
// per-user folder beside the delivered databases of this build, and a check that stops the run.
#include "data/platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzSupport {

// The input as a settings text holds it: UTF-8, anything that is not becomes U+FFFD.
inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input cut into fields at each byte 0x1f (unit separator), at most `count` of them; the
// last field keeps the rest of the input.
inline QList<QString> fields(const uint8_t *data, size_t size, int count)
{
    QList<QString> out;
    const QByteArray all = bytes(data, size);
    qsizetype from = 0;
    while (out.size() < count - 1) {
        const qsizetype at = all.indexOf('\x1f', from);
        if (at < 0)
            break;
        out << QString::fromUtf8(all.mid(from, at - from));
        from = at + 1;
    }
    out << QString::fromUtf8(all.mid(from));
    while (out.size() < count)
        out << QString();
    return out;
}

// A failed property: print it and abort, so libFuzzer keeps the input as a crash.
[[noreturn]] inline void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "property broken: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

inline void check(bool ok, const char *what, const QString &detail = {})
{
    if (!ok)
        fail(what, detail);
}

// A QCoreApplication for the whole run, the delivered data of this build, a fresh per-user folder.
inline void start(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir user;
    platform::setPackagedDataDir(QStringLiteral(ZEMBRA_FUZZ_DATA_DIR));
    platform::setUserDataDir(user.path());
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
}

} // namespace fuzzSupport
