#pragma once
// What every start of the game does before the first screen: style, font, seed, the pack counter.
// main() and the screen tests share it, so a test starts the same window a player sees.
#include <QStringList>

class QQmlApplicationEngine;
class QQmlEngine;
class QGuiApplication;

namespace gameStartup {
// Reads the command line (--seed N, --no-ads), sets the application's name and version, the controls style
// and the bundled font, and sets "timesPlayed" to 0. Given the engine the window will load into, the
// engine reads and compiles the window's QML and the home screen's on its loader thread meanwhile.
void prepare(QGuiApplication &app, bool readCommandLine = true, QQmlEngine *warmUp = nullptr);
// Loads Main.qml into the engine and opens the first screen; false when the window failed to load.
bool loadWindow(QQmlApplicationEngine &engine, const QString &firstScreen = QStringLiteral("StartScene"));
// The start-up's steps, each with the time since main() began; written to the developer log
// ("zembra.startup") once the first frame is on screen, to see where a cold start spends its time.
void mark(const char *step);
} // namespace gameStartup
