#pragma once
// Frame timing for the screen benchmarks: let the event loop run until the window has put out one
// more frame, and say when that frame was swapped, on the given clock (milliseconds).
//
// The wait sleeps in the event loop (it wakes for events, not to poll): a loop that spun on
// processEvents would take a core from the render thread and the software rasteriser, and on two
// cores that alone stretches the frames it measures. The time is taken at the swap itself, on
// whichever thread swaps, not when the main thread next gets round to looking.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

inline double untilNextFrame(QQuickWindow *window, const QElapsedTimer &clock)
{
    // shared with the connection, which may still be running on the render thread as this returns
    struct wait
    {
        std::atomic<qint64> swappedAt{-1};
        std::mutex guard;
        QEventLoop *loop = nullptr;
    };
    auto state = std::make_shared<wait>();
    QEventLoop loop;
    state->loop = &loop;
    const auto connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [state, clock] {
            qint64 none = -1;
            if (!state->swappedAt.compare_exchange_strong(none, clock.nsecsElapsed()))
                return;
            const std::lock_guard<std::mutex> lock(state->guard);
            if (state->loop)
                QMetaObject::invokeMethod(state->loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    {
        const std::lock_guard<std::mutex> lock(state->guard);
        state->loop = nullptr;
    }
    const qint64 at = state->swappedAt.load();
    return double(at >= 0 ? at : clock.nsecsElapsed()) / 1e6;
}

// Lets the event loop run, sleeping between events, until `done` holds or `timeoutMs` have passed;
// false on the timeout. For the waits between measured frames (a screen switched, a page filled),
// so that they take no CPU from the frames being made meanwhile.
inline bool untilTrue(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer waited;
    waited.start();
    // a slow tick so that a condition that changes without an event of its own is seen too
    QTimer tick;
    tick.start(2);
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
