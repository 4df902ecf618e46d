#pragma once
// Finds the waits in a test's source whose deadline is not stretched by testTimeout::ms(): a QTest
// wait, a QTRY_ check, a QSignalSpy's wait or a QProcess wait given a bare number of milliseconds
// or Qt's default. Comments and texts are skipped. A QTest::qWait() is left alone: it cannot say
// whether it is a deadline or a pause in the game's own time.
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace waitScan {

struct finding
{
    int line = 0;
    QString call;
};

// The source with its comments and the insides of its texts and characters turned to spaces
// (line breaks kept, so lines still count).
inline QString blanked(const QString &source)
{
    QString out = source;
    const qsizetype n = source.size();
    qsizetype i = 0;
    const auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (out[k] != QLatin1Char('\n'))
                out[k] = QLatin1Char(' ');
    };
    while (i < n) {
        const QChar c = source[i];
        if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('/')) {
            qsizetype end = source.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('*')) {
            qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('R') && i + 1 < n && source[i + 1] == QLatin1Char('"')
                   && (i == 0 || !(source[i - 1].isLetterOrNumber() || source[i - 1] == QLatin1Char('_')))) {
            const qsizetype open = source.indexOf(QLatin1Char('('), i + 2);
            if (open < 0)
                break;
            const QString close = QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
            qsizetype end = source.indexOf(close, open + 1);
            end = end < 0 ? n : end + close.size();
            blank(open + 1, end - close.size());
            i = end;
        } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !(i > 0 && source[i - 1].isDigit()))) {
            qsizetype k = i + 1;
            while (k < n && source[k] != c && source[k] != QLatin1Char('\n'))
                k += source[k] == QLatin1Char('\\') ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The top-level arguments of the call whose "(" stands at `open`, and where its ")" is.
inline QStringList argumentsAt(const QString &code, qsizetype open, qsizetype *close)
{
    QStringList arguments;
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth == 0) {
                arguments << code.mid(start, i - start).trimmed();
                *close = i;
                if (arguments.size() == 1 && arguments.first().isEmpty())
                    arguments.clear();
                return arguments;
            }
        } else if (c == QLatin1Char(',') && depth == 1) {
            arguments << code.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    *close = code.size();
    return arguments;
}

// Every wait of the source whose deadline is Qt's default or a number not stretched for this run.
inline QList<finding> unstretched(const QString &source)
{
    const QString code = blanked(source);
    // how many arguments each wait takes when its deadline is given; the deadline is the last
    static const QList<QPair<QString, int>> waits = {
        {QStringLiteral("qWaitFor"), 2},
        {QStringLiteral("qWaitForWindowExposed"), 2},
        {QStringLiteral("qWaitForWindowActive"), 2},
        {QStringLiteral("QTRY_VERIFY"), 0},
        {QStringLiteral("QTRY_COMPARE"), 0},
        {QStringLiteral("QTRY_VERIFY2"), 0},
        {QStringLiteral("QTRY_VERIFY_WITH_TIMEOUT"), 2},
        {QStringLiteral("QTRY_COMPARE_WITH_TIMEOUT"), 3},
        {QStringLiteral("QTRY_VERIFY2_WITH_TIMEOUT"), 3},
        {QStringLiteral("waitForFinished"), 1},
        {QStringLiteral("waitForStarted"), 1},
        {QStringLiteral("waitForReadyRead"), 1},
        {QStringLiteral("waitForBytesWritten"), 1},
    };
    QSet<QString> spies;
    static const QRegularExpression spy(QStringLiteral("\\bQSignalSpy\\s+([A-Za-z_][A-Za-z0-9_]*)"));
    for (auto m = spy.globalMatch(code); m.hasNext();)
        spies.insert(m.next().captured(1));

    static const QRegularExpression call(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\s*\\("));
    QList<finding> found;
    for (auto m = call.globalMatch(code); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        const QString name = match.captured(1);
        int takes = -1;
        for (const auto &[waitName, arguments] : waits)
            if (waitName == name)
                takes = arguments;
        const qsizetype start = match.capturedStart(1);
        const bool spyWait = name == QLatin1String("wait") && start > 0 && code[start - 1] == QLatin1Char('.')
            && [&] {
                   qsizetype from = start - 1;
                   while (from > 0 && (code[from - 1].isLetterOrNumber() || code[from - 1] == QLatin1Char('_')))
                       --from;
                   return spies.contains(code.mid(from, start - 1 - from));
               }();
        if (spyWait)
            takes = 1;
        if (takes < 0)
            continue;
        // a definition of a helper of the same name is not a wait
        const QString before = code.left(start).trimmed();
        if (before.endsWith(QLatin1String("bool")) || before.endsWith(QLatin1String("define")))
            continue;
        qsizetype close = 0;
        const QStringList arguments = argumentsAt(code, match.capturedEnd(0) - 1, &close);
        const bool stretched = takes > 0 && arguments.size() == takes
            && arguments.last().contains(QLatin1String("testTimeout::ms("));
        if (!stretched)
            found.append({int(code.left(start).count(QLatin1Char('\n'))) + 1, name});
    }
    return found;
}

} // namespace waitScan
