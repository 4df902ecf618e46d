#include "ui/frameStamp.h"
#include "testTimeout.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

// The time told for a window's frame is the time of its swap: work queued for that frame (the
// start's own after-first-frame work: panels made, sounds released, the file check started) runs
// later and must not stretch the cold start's first-frame figure.
class tst_frameStamp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTimeIsTakenAtTheSwapAheadOfQueuedWork()
    {
        QQuickWindow window;
        window.resize(240, 320);
        window.setColor(Qt::darkBlue);
        long long workStartedAt = -1;
        // queued on the swap and connected first, as the start's own work is
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&workStartedAt] {
                if (workStartedAt >= 0)
                    return;
                workStartedAt = frameStamp::wallMicroseconds();
                QThread::msleep(40); // the work takes its time
            },
            Qt::QueuedConnection);
        long long told = -1;
        int tellings = 0;
        QThread *toldOn = nullptr;
        frameStamp::tellNextSwap(&window, [&](long long at) {
            told = at;
            ++tellings;
            toldOn = QThread::currentThread();
        });
        const long long shownAt = frameStamp::wallMicroseconds();
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(told >= 0 && workStartedAt >= 0, testTimeout::ms(10000));
        QVERIFY2(told >= shownAt, "the time told is of a frame after the window was shown");
        QVERIFY2(told <= workStartedAt, qPrintable(QStringLiteral("told %1 us after the queued work began")
                                                       .arg(told - workStartedAt)));
        QCOMPARE(toldOn, window.thread());

        // later frames tell nothing more
        int swaps = 0;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&swaps] { ++swaps; });
        for (int frame = 1; frame <= 3; ++frame) {
            window.update();
            QTRY_VERIFY_WITH_TIMEOUT(swaps >= frame, testTimeout::ms(10000));
        }
        QCoreApplication::processEvents();
        QCOMPARE(tellings, 1);
    }
};

QTEST_MAIN(tst_frameStamp)
#include "tst_frameStamp.moc"
