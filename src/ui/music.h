#pragma once
// The music object: the background loop and the three effects (good-player jingle, button click,
// pack opening), silenced by the two settings switches. One lives for the whole run.
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <array>

class QSoundEffect;

class music : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Music)
    QML_SINGLETON
    Q_PROPERTY(bool musicPlaying READ musicPlaying NOTIFY musicPlayingChanged)

public:
    enum source { backgroundSource = 0, goodPlayerSource = 1, buttonClickSource = 2, packOpeningSource = 3 };
    Q_ENUM(source)

    static music *instance();
    static music *create(QQmlEngine *, QJSEngine *);
    // True once the music object was made (the first screen that plays a sound makes it).
    [[nodiscard]] static bool exists();
    // The button click when the music object exists; it is never made on a controller's behalf.
    // C++ controllers play their clicks this way, QML through the singleton.
    static void click();
    // The audio sources are made on the first sound. While the game's window is still on its way to
    // its first frame, sounds wait (what should play is kept) and nothing of the audio back end is
    // loaded; once the frame is up, the sources are made and the waiting sounds start.
    static void holdSounds();
    static void releaseSounds();
    [[nodiscard]] static bool soundsHeld();
    // True once the four audio sources exist.
    [[nodiscard]] bool hasSources() const { return sources[0] != nullptr; }

    // Brings the background music in line with "musicOff".
    Q_INVOKABLE void backgroundMusic();
    // The jingle 1.5 seconds from now, unless effects are off.
    Q_INVOKABLE void goodPlayer();
    Q_INVOKABLE void buttonClick();
    Q_INVOKABLE void packOpening();

    [[nodiscard]] bool musicPlaying() const { return m_musicPlaying; }
    // How often each source was started since the game began (the developer overlay and tests read it).
    Q_INVOKABLE [[nodiscard]] int timesStarted(int sourceIndex) const;

Q_SIGNALS:
    void musicPlayingChanged();
    void started(int sourceIndex);

private:
    explicit music(QObject *parent = nullptr);
    void play(source which);
    void stopMusic();
    void makeSources();
    // plays what waited for the sources
    void playWaiting();
    [[nodiscard]] static bool effectsOff();

    std::array<QSoundEffect *, 4> sources{};
    std::array<int, 4> m_started{};
    std::array<bool, 4> m_waiting{}; // effects asked for while the sounds were held
    QTimer m_jingleDelay;
    bool m_musicPlaying = false;
};
