/*
 * Plays one looping background track and three effects through sound objects that are made at the
 * first sound. play counts and announces a request, then either starts the source or, while sounds
 * are held, leaves it for releaseSounds to start. The hold flag and the object pointer live
 * outside the instance, so a hold can be placed before the object exists. The switches are read
 * from the settings each time, not cached.
 */
#include "ui/music.h"

#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/survivors.h"
#include "rules/data/timeSource.h"

#include <QSoundEffect>
#include <utility>

namespace {
music *&theMusic()
{
    static music *object = nullptr;
    return object;
}

bool &held()
{
    static bool value = false;
    return value;
}

// A failed read is logged and answered with the caller's default, so a settings error never stops
// the caller.
int readSwitch(const QString &key, int defaultValue)
{
    try {
        return settingsStore::getInt(key, defaultValue);
    } catch (const sqlError &e) {
        qCWarning(lcShell) << e.text();
        return defaultValue;
    }
}
} // namespace

music::music(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("music"));
    m_jingleDelay.setSingleShot(true);
    connect(&m_jingleDelay, &QTimer::timeout, this, [this] { play(goodPlayerSource); });
    survivors::add(QStringLiteral("music"), this);

    // at creation the music starts only when the switch was set to on; on the very first start the
    // key is missing and the home screen starts it
    if (readSwitch(keys::musicOff, 1) != 0)
        stopMusic();
    else
        play(backgroundSource);
}

void music::makeSources()
{
    if (hasSources())
        return;
    // The order must match the source enum, whose values index this list and the three member
    // arrays.
    const char *files[] = {"qrc:/sounds/background.wav", "qrc:/sounds/goodPlayer.wav", "qrc:/sounds/buttonClick.wav",
                           "qrc:/sounds/packOpening.wav"};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        sources[i] = new QSoundEffect(this);
        sources[i]->setSource(QUrl(QString::fromLatin1(files[i])));
        sources[i]->setVolume(i == backgroundSource ? 0.35f : 0.8f);
    }
    sources[backgroundSource]->setLoopCount(QSoundEffect::Infinite);
}

void music::playWaiting()
{
    makeSources();
    // The background track has no entry in m_waiting: m_musicPlaying alone decides, so a stopMusic
    // during the hold cancels it.
    if (m_musicPlaying && !sources[backgroundSource]->isPlaying())
        sources[backgroundSource]->play();
    // The flag is cleared as it is read, and it holds no count: three clicks during the hold sound
    // once.
    for (std::size_t i = 0; i < m_waiting.size(); ++i)
        if (std::exchange(m_waiting[i], false))
            sources[i]->play();
}

void music::holdSounds()
{
    held() = true;
}

bool music::soundsHeld()
{
    return held();
}

void music::releaseSounds()
{
    if (!std::exchange(held(), false))
        return;
    if (music *m = theMusic())
        m->playWaiting();
}

music *music::instance()
{
    if (!theMusic())
        theMusic() = new music;
    return theMusic();
}

music *music::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

bool music::exists()
{
    return theMusic() != nullptr;
}

void music::click()
{
    if (music *m = theMusic())
        m->buttonClick();
}

bool music::effectsOff()
{
    return readSwitch(keys::soundOff, 0) != 0;
}

void music::play(source which)
{
    // Counted at the request, even while held; playWaiting starts the sources directly, so a
    // delayed sound is not counted twice.
    ++m_started[std::size_t(which)];
    Q_EMIT started(which);
    if (held()) {
        if (which != backgroundSource)
            m_waiting[std::size_t(which)] = true;
    } else {
        makeSources();
        sources[std::size_t(which)]->play();
    }
    if (which == backgroundSource && !m_musicPlaying) {
        m_musicPlaying = true;
        Q_EMIT musicPlayingChanged();
    }
}

void music::stopMusic()
{
    if (hasSources())
        sources[backgroundSource]->stop();
    if (m_musicPlaying) {
        m_musicPlaying = false;
        Q_EMIT musicPlayingChanged();
    }
}

void music::backgroundMusic()
{
    // A missing key counts as music on here, while the constructor's default of 1 keeps the music
    // off.
    if (readSwitch(keys::musicOff, 0) != 0)
        stopMusic();
    else if (!m_musicPlaying)
        play(backgroundSource);
}

void music::goodPlayer()
{
    // The switch is checked now, not when the timer fires. Starting a running timer restarts it,
    // so two calls within the delay give one jingle, timed from the second.
    if (!effectsOff())
        m_jingleDelay.start(timeSource::ms(1.5));
}

void music::buttonClick()
{
    if (!effectsOff())
        play(buttonClickSource);
}

void music::packOpening()
{
    if (!effectsOff())
        play(packOpeningSource);
}

int music::timesStarted(int sourceIndex) const
{
    return sourceIndex >= 0 && sourceIndex < int(m_started.size()) ? m_started[std::size_t(sourceIndex)] : 0;
}
