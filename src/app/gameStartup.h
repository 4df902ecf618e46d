#pragma once
// What every start of the game does before the first screen: style, font, seed, the pack counter.
// main() and the screen tests share it, so a test starts the same window a player sees.
#include <QStringList>

class QQmlApplicationEngine;
class QGuiApplication;

namespace gameStartup {
// Reads the command line (--seed N, --no-ads), sets the application's name and version, the controls style
// and the bundled font, and sets "timesPlayed" to 0.
void prepare(QGuiApplication &app, bool readCommandLine = true);
// Loads Main.qml into the engine and opens the first screen; false when the window failed to load.
bool loadWindow(QQmlApplicationEngine &engine, const QString &firstScreen = QStringLiteral("StartScene"));
} // namespace gameStartup
