#pragma once
// The wall-clock time of a window's next frame, taken at the swap itself: on the render thread
// where there is one, ahead of anything queued for the frame (the start's own after-first-frame
// work comes after). Only telling the time waits for the window's event loop. The cold-start
// measurement (bench/coldStart.sh) reads it from the game and from the bare window alike.
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QQuickWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace frameStamp {

// Microseconds since the epoch: the clock a shell's launch time is read on.
inline long long wallMicroseconds()
{
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count());
}

// Calls `tell` once, on the window's thread, with the time of the window's next swap.
inline void tellNextSwap(QQuickWindow *window, std::function<void(long long)> tell)
{
    auto told = std::make_shared<std::atomic_bool>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [told, window, tell = std::move(tell)] {
            const long long at = wallMicroseconds();
            if (told->exchange(true))
                return;
            QMetaObject::invokeMethod(window, [tell, at] { tell(at); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

// Prints "first frame <microseconds since the epoch>" for the window's next swap, then quits.
inline void printFirstFrameAndQuit(QQuickWindow *window)
{
    tellNextSwap(window, [](long long at) {
        std::printf("first frame %lld\n", at);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

} // namespace frameStamp
