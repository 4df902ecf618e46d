#pragma once
// The home screen's own rules: which regular pack the showcase shows next, whether today's
// visit shows the panel of the maker's other games, the two sound switches, and the addresses of
// the maker's pages.
#include <QString>
#include <QUrl>
#include <functional>

// The pack the showcase moves to: its id, and the pack it looks for after that.
struct showcaseStep
{
    int pack = 0;     // 0: none of the nine packs looked at has a picture, nothing changes
    int next = 0;     // the showcase's next start ("1" again after pack 7)
};

class homeRules
{
public:
    // Looks at packname, packname + 1, ... packname + 8 and takes the first whose picture
    // ("RegularPacks/pack" + n) exists; when none of them has one, it looks again from pack 1.
    [[nodiscard]] static showcaseStep setPack(int packname, const std::function<bool(const QString &)> &hasPicture);

    // True when today's weekday name differs from the one of the last showing; the name is stored
    // then, so later visits that day (and a visit on the same weekday a week later) show nothing.
    static bool takeNewAppShowing();

    // The switches, 1 = off. A toggle stores the other state and returns it (true = now off);
    // a failed write throws and leaves the stored state as it was.
    [[nodiscard]] static bool soundIsOff();
    [[nodiscard]] static bool musicIsOff();
    static bool toggleSound();
    static bool toggleMusic();

    // The addresses the home screen and the promotions open (build settings). The rating page is the
    // store's link for this application on Android and the game's own store page elsewhere.
    enum class page { facebook, twitter, instagram, privacy, rating, store };
    [[nodiscard]] static QUrl address(page which);
};
