// Writes the game's four sounds as 16-bit mono WAV files: the background loop, the button click,
// the tearing of a pack and the jingle for a good player. Synthesised, so the same at every build.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

using samples = std::vector<double>;

// a small deterministic noise source
struct noise
{
    // The seed is fixed and must not be zero, because xor and shifts would keep a zero state at
    // zero for ever. Each new noise object replays the same sequence.
    std::uint32_t state = 0x12345678u;
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state is never zero, so the result lies just above -1 up to exactly 1.
        return double(state) / 4294967295.0 * 2.0 - 1.0;
    }
};

// Equal temperament: note 69 is 440 Hz and 12 notes double the frequency, so 57 gives 220 Hz.
double midi(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Mixes into what out already holds, so sounds can overlap. Whatever runs past the end is dropped,
// but start must not be negative, since only the upper bound is checked.
void addTone(samples &out, double start, double length, double freq, double volume, double decay, bool square = false)
{
    const int from = int(start * rate);
    const int count = int(length * rate);
    for (int i = 0; i < count && from + i < int(out.size()); ++i) {
        const double t = double(i) / rate;
        // The 5 ms fade-in and 20 ms fade-out avoid the clicks an abrupt start or stop would make.
        const double attack = std::min(1.0, t / 0.005);
        const double release = std::min(1.0, (length - t) / 0.02);
        const double envelope = attack * release * std::exp(-t * decay);
        double wave = std::sin(2 * pi * freq * t);
        if (square)
            wave = wave > 0 ? 0.6 : -0.6;
        else
            wave += 0.3 * std::sin(4 * pi * freq * t) + 0.1 * std::sin(6 * pi * freq * t);
        out[std::size_t(from + i)] += volume * envelope * wave;
    }
}

void addNoise(samples &out, double start, double length, double volume, double decay, noise &n, double smoothing)
{
    const int from = int(start * rate);
    const int count = int(length * rate);
    double low = 0;
    for (int i = 0; i < count && from + i < int(out.size()); ++i) {
        const double t = double(i) / rate;
        // One-pole low-pass: smoothing near 1 keeps the hiss, while 0.03 leaves only a low rumble.
        low += (n.next() - low) * smoothing;
        out[std::size_t(from + i)] += volume * std::exp(-t * decay) * low;
    }
}

// Needs at least one sample, as the peak is read through the iterator that max_element returns.
bool writeWav(const QString &path, const samples &data)
{
    const double peak = std::max(1e-9, std::abs(*std::max_element(data.begin(), data.end(), [](double a, double b) {
        return std::abs(a) < std::abs(b);
    })));
    // Only turns loud mixes down: a peak of 1.78 gives a gain of 0.5, a peak of 0.5 stays as it
    // is. The 1e-9 floor keeps silence from dividing by zero.
    const double gain = std::min(1.0, 0.89 / peak);
    QByteArray pcm;
    pcm.reserve(int(data.size() * 2));
    for (double s : data) {
        const auto v = std::int16_t(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0));
        // WAV samples are little-endian, so the low byte goes first.
        pcm.append(char(v & 0xff));
        pcm.append(char((v >> 8) & 0xff));
    }
    const auto u32 = [](QByteArray &b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [](QByteArray &b, std::uint16_t v) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    };
    QByteArray wav("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36.
    u32(wav, std::uint32_t(36 + pcm.size()));
    wav.append("WAVEfmt ");
    u32(wav, 16);
    u16(wav, 1);             // PCM
    u16(wav, 1);             // mono
    u32(wav, rate);
    u32(wav, rate * 2);      // bytes per second
    u16(wav, 2);             // block align
    u16(wav, 16);            // bits
    wav.append("data");
    u32(wav, std::uint32_t(pcm.size()));
    wav.append(pcm);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

// An upbeat stadium loop: bass, chords, a hi-hat and a kick, 8 bars at 120 beats a minute.
samples background()
{
    const double beat = 0.5;
    // 32 beats of half a second make 16 seconds. The last notes end just before that, so the loop
    // point cuts nothing off.
    samples out(std::size_t(32 * beat * rate), 0.0);
    noise n;
    const int roots[] = {57, 53, 48, 55}; // A minor, F, C, G
    for (int bar = 0; bar < 8; ++bar) {
        const int root = roots[bar % 4];
        const double barStart = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            const double t = barStart + b * beat;
            addTone(out, t, beat * 0.9, midi(root - 12), 0.32, 3.0);
            addNoise(out, t, 0.12, 0.5, 35.0, n, 0.08);                  // kick thump
            addNoise(out, t + beat / 2, 0.05, 0.12, 60.0, n, 0.9);       // hi-hat
            for (int k : {0, 3, 7}) {
                // Offsets 0, 3, 7 form a minor triad. For the major chords the third goes up by
                // one: root 53 gives 53, 57, 60, while 57 keeps 57, 60, 64.
                const int note = root + k + (k == 3 && (root == 53 || root == 48 || root == 55) ? 1 : 0);
                addTone(out, t + beat / 2, beat * 0.45, midi(note), 0.07, 4.0);
            }
        }
        // a short lead phrase every other bar
        if (bar % 2 == 1) {
            const int phrase[] = {12, 15, 19, 17};
            for (int i = 0; i < 4; ++i)
                addTone(out, barStart + i * beat, beat * 0.8, midi(root + phrase[i]), 0.1, 2.5, true);
        }
    }
    return out;
}

samples click()
{
    samples out(std::size_t(0.06 * rate), 0.0);
    addTone(out, 0.0, 0.05, 1600, 0.7, 80.0);
    addTone(out, 0.0, 0.03, 800, 0.4, 120.0);
    return out;
}

// Foil tearing: crackling noise that rises and rips, with a low whoosh.
samples tearing()
{
    samples out(std::size_t(1.0 * rate), 0.0);
    noise n;
    for (int i = 0; i < 40; ++i) {
        // Bursts come 18 ms apart, shifted by up to 6 ms either way, so they stay in order and the
        // first starts no earlier than 14 ms.
        const double t = 0.02 + i * 0.018 + 0.006 * n.next();
        addNoise(out, t, 0.03, 0.5 + 0.3 * n.next(), 90.0, n, 0.7);
    }
    addNoise(out, 0.0, 0.9, 0.35, 3.5, n, 0.03);
    return out;
}

// A bright rising arpeggio with a bell on top.
samples jingle()
{
    samples out(std::size_t(1.8 * rate), 0.0);
    const int notes[] = {72, 76, 79, 84, 88};
    // Each note starts 0.11 s later but lasts 0.1 s less, so all five fade out almost together,
    // between 1.2 and 1.24 s.
    for (int i = 0; i < 5; ++i)
        addTone(out, i * 0.11, 1.2 - i * 0.1, midi(notes[i]), 0.35, 2.5);
    addTone(out, 0.55, 1.2, midi(96), 0.2, 3.0);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: makeSounds <output folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = writeWav(dir + QStringLiteral("/background.wav"), background());
    // writeWav stands before && so that the remaining files are still written after a failure,
    // while ok remembers it for the exit code.
    ok = writeWav(dir + QStringLiteral("/goodPlayer.wav"), jingle()) && ok;
    ok = writeWav(dir + QStringLiteral("/buttonClick.wav"), click()) && ok;
    ok = writeWav(dir + QStringLiteral("/packOpening.wav"), tearing()) && ok;
    return ok ? 0 : 1;
}
