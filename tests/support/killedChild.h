#pragma once
// One run of a kill test: this test program started again as a child with the given arguments,
// killed with SIGKILL at a random moment unless it finished first, and waited for.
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

    // Starts the child and kills it after fromUs..toUs microseconds, drawn from `moments`; a child
    // that has not ended finishMs after that counts as hung.
    static killedChild run(const QStringList &arguments, QRandomGenerator &moments, int fromUs, int toUs,
                           int finishMs = 10000)
    {
        killedChild result;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForStarted()) {
            result.failure = QStringLiteral("the child did not start");
            return result;
        }
        QThread::usleep(moments.bounded(fromUs, toUs));
        // The process object learns of the child's end only when it next looks, so it may still
        // say "running" for a child that has finished: send the kill anyway (a finished child
        // ignores it) and count it only when the child died of it.
        if (child.state() == QProcess::Running)
            ::kill(pid_t(child.processId()), SIGKILL);
        if (!child.waitForFinished(finishMs)) {
            result.failure = QStringLiteral("the child did not finish");
            return result;
        }
        result.killed = child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL;
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() != 0)
            result.failure = QStringLiteral("child failed with %1").arg(child.exitCode());
        else if (child.exitStatus() == QProcess::CrashExit && !result.killed)
            result.failure = QStringLiteral("the child crashed with signal %1").arg(child.exitCode());
        return result;
    }
};
