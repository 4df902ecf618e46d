#include "app/gameStartup.h"

#include "data/devLog.h"
#include "packs/pendingPack.h"
#include "cards/pictureServer.h"
#include "data/randomSource.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "app/transferObjectScript.h"

#include <QCommandLineParser>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

namespace gameStartup {

void prepare(QGuiApplication &app, bool readCommandLine)
{
    QGuiApplication::setApplicationName(QStringLiteral("Zembra"));
    QGuiApplication::setOrganizationName(QStringLiteral("Zembra"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ZEMBRA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zembra, the football-card game"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed the draws so packs and matches repeat."),
                            QStringLiteral("N"));
    parser.addOption(seed);
    const std::pair<pictureServer::kind, QCommandLineOption> pictureOptions[] = {
        {pictureServer::kind::player, {QStringLiteral("players-url"), QStringLiteral("Base address of the player pictures."), QStringLiteral("URL")}},
        {pictureServer::kind::nation, {QStringLiteral("nations-url"), QStringLiteral("Base address of the nation flags."), QStringLiteral("URL")}},
        {pictureServer::kind::club, {QStringLiteral("clubs-url"), QStringLiteral("Base address of the club badges."), QStringLiteral("URL")}},
    };
    for (const auto &[kind, option] : pictureOptions)
        parser.addOption(option);
    if (readCommandLine)
        parser.process(app);
    for (const auto &[kind, option] : pictureOptions)
        if (readCommandLine && parser.isSet(option))
            pictureServer::setBaseAddress(kind, parser.value(option));
    if (readCommandLine && parser.isSet(seed)) {
        bool ok = false;
        const qulonglong value = parser.value(seed).toULongLong(&ok);
        if (ok)
            randomSource::seed(value);
        else
            qCWarning(lcShell) << "--seed needs a number, got" << parser.value(seed);
    }

    // Qt 6.4's ffmpeg media backend crashes without an audio device; GStreamer stays silent
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    for (const char *file : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSansCondensed-Bold.ttf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            qCWarning(lcShell) << "cannot load the font" << file;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    QGuiApplication::setFont(font);

    try {
        settingsStore::setInt(keys::timesPlayed, 0);
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
    }
}

bool loadWindow(QQmlApplicationEngine &engine, const QString &firstScreen)
{
    // Qt 6.4 does not look for modules in the resources by itself
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    bool created = false;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &engine,
        [&created](QObject *object, const QUrl &) { created = object != nullptr; }, Qt::DirectConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zembra/Main.qml")));
    if (!created)
        return false;
    // a pack torn open by a game that ended before its results: the results come first
    QString screen = firstScreen;
    if (firstScreen == QLatin1String("StartScene") && screenSwitcher::instance()->hasScreen(QStringLiteral("ShowPlayers"))) {
        try {
            std::optional<pendingPackRecord> pending = pendingPack::next();
            while (pending && pending->players.isEmpty()) { // nothing to show: just close it
                pendingPack::deliver(pending->id);
                pending = pendingPack::next();
            }
            if (pending) {
                transferObjectScript::Instance()->setSelectedPlayers(pending->players);
                screen = QStringLiteral("ShowPlayers");
            }
        } catch (const sqlError &e) {
            qCWarning(lcPacks) << e.text();
        }
    }
    return screenSwitcher::instance()->switchNow(screen);
}

} // namespace gameStartup
