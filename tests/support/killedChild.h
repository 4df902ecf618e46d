#pragma once
// One run of a kill test: a child process started with the given arguments, killed with SIGKILL at
// a random moment unless it finished first, and waited for.
#include "testTimeout.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <sys/types.h>

struct killedChild
{
    bool killed = false;   // true only when the kill ended the child (not when it had finished)
    QString failure;       // empty unless the child could not start, hung or failed on its own
    QByteArray output;     // what the child wrote on its standard output before it ended

    // When the kill comes: afterUs microseconds after the child wrote the line afterLine (a
    // whole line, without its "\n"), or after it started when afterLine is empty.
    struct moment
    {
        qint64 afterUs = 0;
        QByteArray afterLine;
    };

    // Starts this test program again as the child and kills it after fromUs..toUs microseconds,
    // drawn from `moments`; a child that has not ended finishMs after that counts as hung.
    static killedChild run(const QStringList &arguments, QRandomGenerator &moments, int fromUs, int toUs,
                           int finishMs = 10000)
    {
        return runProgram(QCoreApplication::applicationFilePath(), arguments, {moments.bounded(fromUs, toUs), {}},
                          finishMs);
    }

    // Starts `program` and kills it at `when`; afterUs < 0 lets it run to its end.
    static killedChild runProgram(const QString &program, const QStringList &arguments, const moment &when,
                                  int finishMs = 10000)
    {
        killedChild result;
        QProcess child;
        // the child's warnings go where this test's own go; its standard output is kept
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, arguments);
        if (!child.waitForStarted(testTimeout::ms(30000))) {
            result.failure = QStringLiteral("the child did not start");
            return result;
        }
        if (!when.afterLine.isEmpty()) {
            const QByteArray line = when.afterLine + '\n';
            while (!(result.output.startsWith(line) || result.output.contains('\n' + line))) {
                if (!child.waitForReadyRead(testTimeout::ms(finishMs)))
                    break; // it ended (or hung) without the line: judged below
                result.output += child.readAllStandardOutput();
            }
        }
        if (when.afterUs >= 0) {
            QThread::usleep(static_cast<unsigned long>(when.afterUs));
            // The process object learns of the child's end only when it next looks, so it may still
            // say "running" for a child that has finished: send the kill anyway (a finished child
            // ignores it) and count it only when the child died of it.
            if (child.state() == QProcess::Running)
                ::kill(pid_t(child.processId()), SIGKILL);
        }
        if (!child.waitForFinished(testTimeout::ms(finishMs))) {
            result.failure = QStringLiteral("the child did not finish");
            child.kill();
            child.waitForFinished(testTimeout::ms(finishMs));
            return result;
        }
        result.output += child.readAllStandardOutput();
        result.killed = child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL;
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() != 0)
            result.failure = QStringLiteral("child failed with %1").arg(child.exitCode());
        else if (child.exitStatus() == QProcess::CrashExit && !result.killed)
            result.failure = QStringLiteral("the child crashed with signal %1").arg(child.exitCode());
        return result;
    }
};
