/*
 * Turns the text of an environment variable into a factor and applies it to deadlines: ms() hands
 * stretch() the value that factor() keeps after readFactor() has had parseFactor() judge it.
 */
#include "testTimeout.h"

#include <QByteArray>
#include <QtGlobal>
#include <cmath>
#include <limits>

namespace testTimeout {

std::optional<double> parseFactor(QByteArrayView value)
{
    bool ok = false;
    const double parsed = QByteArray(value.data(), value.size()).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(parsed) || parsed <= 0)
        return std::nullopt;
    return parsed;
}

double readFactor()
{
    const QByteArray value = qgetenv("ZEMBRA_TEST_TIMEOUT_FACTOR");
    if (value.isEmpty())
        return 1.0;
    const std::optional<double> parsed = parseFactor(value);
    if (!parsed) {
        qWarning("ZEMBRA_TEST_TIMEOUT_FACTOR=\"%s\" is not a number above zero: the tests wait as long as usual",
                 value.constData());
        return 1.0;
    }
    return *parsed;
}

double factor()
{
    static const double read = readFactor();
    return read;
}

int stretch(int milliseconds, double by)
{
    if (milliseconds <= 0) // Qt's "no deadline" (-1) and "do not wait" (0) stay what they are
        return milliseconds;
    const double stretched = std::round(double(milliseconds) * by);
    // Compared as a double first: casting one beyond int's range is undefined.
    if (stretched >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    // 1 ms at 0.1 rounds to 0, which would mean not waiting.
    return std::max(1, int(stretched));
}

int ms(int milliseconds)
{
    return stretch(milliseconds, factor());
}

} // namespace testTimeout

