#pragma once
// Frame timing for the screen benchmarks: run the event loop until the window has put out one
// more frame, and say when that was on the given clock (milliseconds).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QQuickWindow>

inline double untilNextFrame(QQuickWindow *window, const QElapsedTimer &clock)
{
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window->update();
    const qint64 deadline = clock.elapsed() + 5000;
    while (!swapped && clock.elapsed() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
    return double(clock.nsecsElapsed()) / 1e6;
}
