#include "app/gameStartup.h"

#include "ui/ads/adsStartup.h"
#include "rules/data/catalogueCopy.h"
#include "rules/data/devLog.h"
#include "rules/data/savedFileCheck.h"
#include "rules/match/matchResult.h"
#include "rules/packs/pendingPack.h"
#include "rules/cards/pictureServer.h"
#include "rules/data/randomSource.h"
#include "ui/firstFrame.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/transferObjectScript.h"
#include "ui/music.h"
#include "ui/windowShow.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QPointer>
#include <QQuickWindow>
#include <memory>
#include <utility>
#include <vector>

// The start's steps with their times: QT_LOGGING_RULES="zembra.startup.debug=true"
Q_LOGGING_CATEGORY(lcStartup, "zembra.startup", QtInfoMsg)

namespace {
struct startStep
{
    const char *name;
    qint64 nsec;
};

struct startClock
{
    QElapsedTimer sinceMain;
    std::vector<startStep> steps;
    bool told = false;
};

startClock &startTimes()
{
    static startClock c;
    return c;
}

void tellStartSteps()
{
    startClock &c = startTimes();
    if (c.told || !lcStartup().isDebugEnabled())
        return;
    c.told = true;
    qint64 before = 0;
    for (const startStep &step : c.steps) {
        qCDebug(lcStartup, "%-24s at %7.2f ms (+%6.2f ms)", step.name, double(step.nsec) / 1e6,
                double(step.nsec - before) / 1e6);
        before = step.nsec;
    }
}

QUrl windowUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Zembra/Main.qml"));
}

// The window's and the home screen's QML, read and compiled on the engine's loader thread while
// the start checks the files; loading the window then finds them compiled (or waits for the rest).
std::vector<QPointer<QQmlComponent>> &warmComponents()
{
    static std::vector<QPointer<QQmlComponent>> components;
    return components;
}

void startWarmUp(QQmlEngine &engine)
{
    // Qt 6.4 does not look for modules in the resources by itself
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const QUrl &url : {windowUrl(), screenSwitcher::screenUrl(QStringLiteral("StartScene"))}) {
        auto *component = new QQmlComponent(&engine, &engine);
        component->loadUrl(url, QQmlComponent::Asynchronous);
        warmComponents().push_back(component);
    }
}

void endWarmUp()
{
    for (const QPointer<QQmlComponent> &component : std::exchange(warmComponents(), {}))
        if (component)
            component->deleteLater();
}

// What the start found wrong with the player's file, told once the window is up.
QString &startNotice()
{
    static QString notice;
    return notice;
}

void tellPlayer(const savedFileReport &report)
{
    const QString notice = report.notice();
    if (!notice.isEmpty())
        windowShow::instance()->showToastOnUiThread(notice);
}

// The full check of the player's file waits for the first frame and runs on a worker thread.
void checkSavedFileAfterFirstFrame(QQmlApplicationEngine &engine)
{
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window) {
        firstFrame::instance()->frameDrawn();
        music::releaseSounds();
        savedFileCheck::startFullCheck(&engine, tellPlayer);
        return;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(
        window, &QQuickWindow::frameSwapped, &engine,
        [once, &engine] {
            if (!*once)
                return;
            QObject::disconnect(*once);
            *once = {};
            gameStartup::mark("first frame");
            tellStartSteps();
            music::releaseSounds(); // the audio back end loads once the home screen is on screen
            firstFrame::instance()->frameDrawn(); // and what it does not show yet is made
            savedFileCheck::startFullCheck(&engine, tellPlayer);
        },
        Qt::QueuedConnection);
}
} // namespace

namespace gameStartup {

void mark(const char *step)
{
    startClock &c = startTimes();
    if (!c.sinceMain.isValid())
        c.sinceMain.start();
    c.steps.push_back({step, c.sinceMain.nsecsElapsed()});
}

void prepare(QGuiApplication &app, bool readCommandLine, QQmlEngine *warmUp)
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
    QCommandLineOption noAds(QStringLiteral("no-ads"), QStringLiteral("Start without advertisements."));
    parser.addOption(noAds);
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
    mark("command line");
    // the screens' controls in the Basic style, named rather than set through QQuickStyle: that
    // would load the controls' library with the game, before a screen that uses them opens
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    if (warmUp)
        startWarmUp(*warmUp);
    for (const char *file : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSansCondensed-Bold.ttf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            qCWarning(lcShell) << "cannot load the font" << file;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
    mark("style and fonts");

    // the player's file first: the settings, and with them the catalogue's record, live in it
    startNotice().clear();
    try {
        startNotice() = savedFileCheck::atStart().notice();
    } catch (const sqlError &e) {
        qCWarning(lcData) << "the saved game could not be checked:" << e.text();
    }
    try {
        catalogueCopy::checkAtStart();
    } catch (const sqlError &e) {
        qCWarning(lcData) << "the catalogue could not be checked:" << e.text();
    }
    // without its working copy no card can be shown: the player hears why, and what helps
    if (!catalogueCopy::missingCopies().isEmpty()) {
        const QString notice = QStringLiteral("The card catalogue could not be set up in the game's folder, so cards "
                                              "cannot be shown. Free some space or let the game write to its folder, "
                                              "then start it again.");
        startNotice() = startNotice().isEmpty() ? notice : startNotice() + QLatin1Char('\n') + notice;
    }
    // a won match whose reward the game did not live to pay: paid now, once, and told
    mark("saved file and catalogue");
    const QString winNotice = matchResult::payAtStart();
    if (!winNotice.isEmpty())
        startNotice() = startNotice().isEmpty() ? winNotice : startNotice() + QLatin1Char('\n') + winNotice;

    try {
        settingsStore::setInt(keys::timesPlayed, 0);
    } catch (const sqlError &e) {
        qCWarning(lcData) << e.text();
    }

    mark("unpaid win and settings");
    // the game's advertisements, unless turned off (screen tests start them themselves)
    if (readCommandLine && !parser.isSet(noAds))
        adsStartup::start();
    mark("advertisements");
}

bool loadWindow(QQmlApplicationEngine &engine, const QString &firstScreen)
{
    // Qt 6.4 does not look for modules in the resources by itself
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // no sound before the first frame: the audio back end would only slow it down; neither is
    // anything made that the first frame does not show
    music::holdSounds();
    firstFrame::instance()->awaitFrame();
    bool created = false;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &engine,
        [&created](QObject *object, const QUrl &) { created = object != nullptr; }, Qt::DirectConnection);
    engine.load(windowUrl());
    if (!created) {
        endWarmUp();
        music::releaseSounds();
        firstFrame::instance()->frameDrawn();
        return false;
    }
    mark("Main.qml");
    // packs torn open by a game that ended before their results: every one of them comes now, the
    // oldest on the results screen, which comes first, the others straight into the club
    QString screen = firstScreen;
    const bool waitingPacks = firstScreen == QLatin1String("StartScene");
    qint64 shownId = 0;
    if (waitingPacks && screenSwitcher::instance()->hasScreen(QStringLiteral("ShowPlayers"))) {
        try {
            if (const std::optional<pendingPackRecord> shown = pendingPack::firstToShow()) {
                transferObjectScript::Instance()->setSelectedPlayers(shown->players);
                transferObjectScript::Instance()->setPendingId(shown->id);
                shownId = shown->id;
                screen = QStringLiteral("ShowPlayers");
            }
        } catch (const sqlError &e) {
            qCWarning(lcPacks) << e.text();
        }
    }
    const bool switched = screenSwitcher::instance()->switchNow(screen);
    // the results screen has put its pack into the club as it opened: the others come after it
    if (waitingPacks) {
        try {
            if (const QString notice = pendingPack::waitingNotice(pendingPack::deliverWaiting(shownId)); !notice.isEmpty())
                startNotice() = startNotice().isEmpty() ? notice : startNotice() + QLatin1Char('\n') + notice;
        } catch (const sqlError &e) {
            qCWarning(lcPacks) << e.text();
        }
    }
    mark("first screen");
    endWarmUp();
    if (!startNotice().isEmpty()) {
        windowShow::instance()->showToastOnUiThread(startNotice());
        startNotice().clear();
    }
    checkSavedFileAfterFirstFrame(engine);
    return switched;
}

} // namespace gameStartup
