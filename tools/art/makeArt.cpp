// The art generator: card backgrounds into the resources, player pictures, flags and badges into
// the packaged data folder. The same input gives the same pixels at every run.
//
//   makeArt looks <genDir>                  writes <genDir>/CardLooks/<name>.png and the pack
//                                           pictures <genDir>/{Regular,Special}Packs/pack<key>.png
//   makeArt pictures <dataDir>              reads players19.db and info19.db in dataDir, writes
//                                           <dataDir>/pictures/{players,nations,clubs}/<id>.png
//   makeArt icons <catalogue.json> <genDir> writes the challenge icons <genDir>/Sbc/icons/<name>.png
//   makeArt --contact-sheet <out.png> <dataDir>   one picture with samples of all of it
//   makeArt appicon <iconDir> <name>        the game's icon, <iconDir>/hicolor/<n>x<n>/apps/<name>.png
//                                           at every size and hicolor/scalable/apps/<name>.svg
#include "appIcon.h"
#include "artCatalogue.h"
#include "cardBackgrounds.h"
#include "challengeIcons.h"
#include "contactSheet.h"
#include "crests.h"
#include "packArt.h"
#include "playerPictures.h"
#include "rules/data/sqliteDb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace {

// One stderr stream is shared by the functions below and is built at its first use. The text is
// buffered and reaches stderr at the latest when the static is destroyed at normal exit, so leave
// through main's return.
QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// Needs a living QGuiApplication, because Qt's font database belongs to it, and must run before
// the first text is drawn. A missing font gives only a warning; the letters may then look
// different.
void loadFonts()
{
    // The same letters on every machine: the DejaVu files from the font package.
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    for (const char *f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(dir + QLatin1String(f)) < 0)
            err() << "makeArt: font " << f << " not found, using the system font\n";
    }
}

// One picture still to be made. Worker threads call draw after the function that queued it has
// moved on to other entries, so the closure must hold copies of what it needs and must not change
// shared data.
struct job
{
    // The folder must already exist, since QImage::save does not create it.
    QString path;
    std::function<QImage()> draw;
};

// Draws and writes every job, spread over the machine's cores; returns the number of failures.
int runJobs(const std::vector<job> &jobs)
{
    // A shared ticket counter: next++ is atomic, so an index goes to one worker only. With 3 jobs
    // and 2 workers, they take 0 and 1, whoever finishes first takes 2, and the later tickets 3
    // and 4 end both loops.
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const QImage img = jobs[i].draw();
            // A null image counts as a failure just like a failed save. The loop goes on
            // afterwards, so one bad picture does not hold up the rest.
            if (img.isNull() || !img.save(jobs[i].path, "PNG")) {
                ++failures;
                err() << "makeArt: could not write " << jobs[i].path << '\n';
            }
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown, and the outer max turns that
    // into 1. A machine with 16 cores is held to 8.
    const unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too: 8 cores mean 7 extra threads.
    for (unsigned t = 1; t < cores; ++t)
        threads.emplace_back(worker);
    worker();
    // The workers refer to next, failures and jobs on the caller's side, so they must all end
    // before this function returns. Destroying a thread that was not joined would also terminate
    // the program.
    for (std::thread &t : threads)
        t.join();
    return failures;
}

// An output folder that holds exactly what this run writes: stale pictures of ids that left the
// catalogue go away.
bool freshFolder(const QString &path)
{
    // Everything below path is deleted, whoever wrote it, so pass only folders that belong to the
    // generator. A missing folder is no error, and mkpath creates its parents as well.
    QDir dir(path);
    if (dir.exists() && !dir.removeRecursively())
        return false;
    return QDir().mkpath(path);
}

// Returns the exit code, 0 or 1. CardLooks is not emptied first, unlike the folders of
// writePictures, so the file of a name that was dropped stays there.
int writeLooks(const QString &genDir)
{
    const QString out = QDir(genDir).filePath(QStringLiteral("CardLooks"));
    if (!QDir().mkpath(out)) {
        err() << "makeArt: cannot create " << out << '\n';
        return 1;
    }
    std::vector<job> jobs;
    for (const QString &name : cardBackgrounds::allNames())
        jobs.push_back({out + QLatin1Char('/') + name + QStringLiteral(".png"), [name] { return cardBackgrounds::draw(name); }});
    // the pack pictures go with them: RegularPacks/pack<id>.png and SpecialPacks/pack<key>.png
    for (const QString &folder : {QStringLiteral("RegularPacks"), QStringLiteral("SpecialPacks")})
        QDir().mkpath(QDir(genDir).filePath(folder));
    for (const QString &path : packArt::outputPaths()) {
        // Gets the key back out of the path: the text after the last "pack", less the four
        // characters of ".png". "SpecialPacks/pack30.png" gives "30.png" and then "30"; the match
        // is case-sensitive, so "Packs" in the folder name does not count.
        const QString key = path.section(QStringLiteral("pack"), -1).chopped(4);
        jobs.push_back({QDir(genDir).filePath(path), [key] { return packArt::draw(key); }});
    }
    return runJobs(jobs) == 0 ? 0 : 1;
}

// The catalogue is read before any folder is emptied, so a failed read leaves the earlier pictures
// in place.
int writePictures(const QString &dataDir)
{
    artCatalogue cat;
    try {
        cat = artCatalogue::read(dataDir);
    } catch (const sqlError &e) {
        err() << "makeArt: cannot read the catalogue in " << dataDir << ": " << e.text() << '\n';
        return 1;
    }
    // Skipped ids are reported but do not change the exit code.
    for (const QString &id : cat.skipped)
        err() << "makeArt: left out an id that cannot name a file: " << id << '\n';

    const QString base = QDir(dataDir).filePath(QStringLiteral("pictures"));
    const QString players = base + QStringLiteral("/players"), nations = base + QStringLiteral("/nations"),
                  clubs = base + QStringLiteral("/clubs");
    // The chain stops at the first failure, by which time the folders before it may already be
    // empty.
    if (!freshFolder(players) || !freshFolder(nations) || !freshFolder(clubs)) {
        err() << "makeArt: cannot prepare " << base << '\n';
        return 1;
    }
    std::vector<job> jobs;
    for (const QString &id : cat.pictureIds)
        jobs.push_back({players + QLatin1Char('/') + id + QStringLiteral(".png"), [id] { return playerPictures::draw(id); }});
    for (const artNation &n : cat.nations)
        jobs.push_back({nations + QLatin1Char('/') + n.id + QStringLiteral(".png"), [id = n.id] { return crests::drawFlag(id); }});
    for (const artClub &c : cat.clubs)
        jobs.push_back({clubs + QLatin1Char('/') + c.id + QStringLiteral(".png"),
                        [c] { return crests::drawBadge(c.id, c.shortName, c.name); }});
    const int failures = runJobs(jobs);
    // These are the numbers of pictures asked for, printed even when some failed; failures show in
    // the messages and the exit code.
    QTextStream(stdout) << "makeArt: " << cat.pictureIds.size() << " player pictures, " << cat.nations.size()
                        << " flags, " << cat.clubs.size() << " badges\n";
    return failures == 0 ? 0 : 1;
}

int writeIcons(const QString &cataloguePath, const QString &genDir)
{
    std::vector<challengeIcons::icon> icons;
    try {
        icons = challengeIcons::fromCatalogue(cataloguePath);
    } catch (const std::exception &e) {
        err() << "makeArt: " << e.what() << '\n';
        return 1;
    }
    const QString out = QDir(genDir).filePath(QStringLiteral("Sbc/icons"));
    if (!QDir().mkpath(out)) {
        err() << "makeArt: cannot create " << out << '\n';
        return 1;
    }
    std::vector<job> jobs;
    int failures = 0;
    for (const challengeIcons::icon &icon : icons) {
        // An unknown emblem is counted and passed over, so one run names every such entry and
        // still draws the others.
        if (!challengeIcons::emblems().contains(icon.emblem)) {
            err() << "makeArt: the icon " << icon.name << " names no emblem it can draw: \"" << icon.emblem << "\"\n";
            ++failures;
            continue;
        }
        jobs.push_back({out + QLatin1Char('/') + icon.name + QStringLiteral(".png"), [icon] { return challengeIcons::draw(icon); }});
    }
    // runJobs must stay on the left of &&: with the operands swapped, one unknown emblem would
    // keep all the other icons from being drawn.
    return runJobs(jobs) == 0 && failures == 0 ? 0 : 1;
}

int writeContactSheet(const QString &outFile, const QString &dataDir)
{
    artCatalogue cat;
    try {
        cat = artCatalogue::read(dataDir);
    } catch (const sqlError &e) {
        // read threw before the assignment, so cat is still empty and the loops fill it with
        // made-up ids: plain numbers for portraits and "p" numbers for figures. The run can still
        // end with 0.
        err() << "makeArt: no catalogue in " << dataDir << " (" << e.text() << "), samples only\n";
        for (int i = 1; i <= 40; ++i)
            cat.pictureIds << QString::number(i);
        for (int i = 1; i <= 12; ++i)
            cat.pictureIds << QStringLiteral("p%1").arg(i);
        for (int i = 1; i <= 48; ++i)
            cat.nations.push_back({QString::number(i), QString()});
        for (int i = 1; i <= 36; ++i)
            cat.clubs.push_back({QString::number(i), QStringLiteral("Club %1").arg(i), QString()});
    }
    const QImage sheet = contactSheet::draw(cat);
    // The folder of outFile must exist; it is not created here.
    if (!sheet.save(outFile, "PNG")) {
        err() << "makeArt: could not write " << outFile << '\n';
        return 1;
    }
    return 0;
}

int writeAppIcon(const QString &iconDir, const QString &name)
{
    std::vector<job> jobs;
    for (const int side : appIcon::sizes()) {
        // One arg(side) fills both places of %2, so a side of 64 gives "hicolor/64x64/apps".
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(iconDir).arg(side);
        if (!QDir().mkpath(dir)) {
            err() << "makeArt: cannot create " << dir << '\n';
            return 1;
        }
        jobs.push_back({dir + QLatin1Char('/') + name + QStringLiteral(".png"), [side] { return appIcon::draw(side); }});
    }
    const QString scalable = iconDir + QStringLiteral("/hicolor/scalable/apps");
    QFile svg(scalable + QLatin1Char('/') + name + QStringLiteral(".svg"));
    // The order matters: the folder has to exist before the file can be opened, and the file has
    // to be open before the write. A failure here returns before any PNG is drawn.
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || svg.write(appIcon::svg().toUtf8()) < 0) {
        err() << "makeArt: could not write " << svg.fileName() << '\n';
        return 1;
    }
    svg.close();
    return runJobs(jobs) == 0 ? 0 : 1;
}

// Returns 2, which tells a wrong command line from a run that failed with 1.
int usage()
{
    err() << "usage: makeArt looks <genDir> | makeArt pictures <dataDir> | makeArt icons <catalogue.json> <genDir> | "
             "makeArt --contact-sheet <out.png> <dataDir> | makeArt appicon <iconDir> <name>\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QGuiApplication, whose constructor chooses the platform plugin.
    // "offscreen" lets the program draw without a display and replaces any value from the
    // environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    loadFonts();
    const QStringList args = app.arguments().mid(1);
    QElapsedTimer clock;
    clock.start();
    int rc = 0;
    // Each branch checks the number of arguments before it looks at args[0], so an empty command
    // line falls through to usage().
    if (args.size() == 2 && args[0] == QLatin1String("looks"))
        rc = writeLooks(args[1]);
    else if (args.size() == 2 && args[0] == QLatin1String("pictures"))
        rc = writePictures(args[1]);
    else if (args.size() == 3 && args[0] == QLatin1String("icons"))
        rc = writeIcons(args[1], args[2]);
    else if (args.size() == 3 && args[0] == QLatin1String("appicon"))
        rc = writeAppIcon(args[1], args[2]);
    else if (args.size() == 3 && args[0] == QLatin1String("--contact-sheet"))
        rc = writeContactSheet(args[1], args[2]);
    else
        return usage();
    // Printed after failed runs too; only the usage case returns before it.
    QTextStream(stdout) << "makeArt " << args[0] << ": " << clock.elapsed() << " ms\n";
    return rc;
}
