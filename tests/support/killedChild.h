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
    bool killed = false;   // false when the child had finished before the moment came
    QString failure;       // empty unless the child could not start, hung or failed on its own

    // Starts the child and kills it after fromUs..toUs microseconds, drawn from `moments`.
    static killedChild run(const QStringList &arguments, QRandomGenerator &moments, int fromUs, int toUs)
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
        if (child.state() == QProcess::Running) {
            ::kill(pid_t(child.processId()), SIGKILL);
            result.killed = true;
        }
        if (!child.waitForFinished(10000))
            result.failure = QStringLiteral("the child did not finish");
        else if (child.exitStatus() == QProcess::NormalExit && child.exitCode() != 0)
            result.failure = QStringLiteral("child failed with %1").arg(child.exitCode());
        return result;
    }
};
