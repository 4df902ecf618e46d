#pragma once
// Every key of the settings store. Readers pass their own default where the game reads a key with
// one other than the usual (see the comments).
#include <QString>

namespace keys {
inline const QString lastDbUpdate = QStringLiteral("lastDbUpdate");       // T: version at the last catalogue copy
inline const QString mySelectedPack = QStringLiteral("mySelectedPack");   // T: id of the pack being opened
inline const QString myPacks = QStringLiteral("myPacks");                 // T: the pack inventory, ids joined by ":"
inline const QString PackDay = QStringLiteral("PackDay");                 // I: day of the year of the last pack 7
inline const QString PackYear = QStringLiteral("PackYear");               // I: year of the last pack 7
inline const QString PackNumOpen = QStringLiteral("PackNumOpen");         // I: openings of pack 7 that day
inline const QString bestPlayerRating = QStringLiteral("bestPlayerRating"); // I: rating of the pack's best card
inline const QString bestPlayerQ = QStringLiteral("bestPlayerQ");         // T: class letter of that card
inline const QString HighScore = QStringLiteral("HighScore");             // I: best pack score
inline const QString timesPlayed = QStringLiteral("timesPlayed");         // I: openings since the last advert
inline const QString choosenPack = QStringLiteral("choosenPack");         // T: saved pack to show
inline const QString choosenSquad = QStringLiteral("choosenSquad");       // T: saved squad to edit
inline const QString mySelectedPlayers = QStringLiteral("mySelectedPlayers"); // T: class letter to browse
inline const QString mySelectedPercent = QStringLiteral("mySelectedPercent"); // T: that class's completion text
inline const QString maxPack = QStringLiteral("maxPack");                 // I: collection browser page offset
inline const QString maxSearch = QStringLiteral("maxSearch");             // I: player search page offset
inline const QString clickedSBC = QStringLiteral("clickedSBC");           // T: challenge being solved
inline const QString mainCategory = QStringLiteral("mainCategory");       // T: open main challenge category
inline const QString team1 = QStringLiteral("team1");                     // T: name[:chemistry:rating]
inline const QString team2 = QStringLiteral("team2");                     // T: name[:chemistry:rating]
inline const QString t1Tactic = QStringLiteral("t1Tactic");               // I: the user's tactic
inline const QString endGame = QStringLiteral("endGame");                 // T: name:goals:name:goals
inline const QString unpaidWin = QStringLiteral("unpaidWin");             // T: the wins not yet paid (matchResult.h)
inline const QString clubName = QStringLiteral("clubName");               // T: default "Zembra FC"
inline const QString newClub = QStringLiteral("newClub");                 // I: 1 once the name prompt was shown
inline const QString giftDay = QStringLiteral("giftDay");                 // I: default -1
inline const QString currentGiftDay = QStringLiteral("currentGiftDay");   // I: default -1
inline const QString giftDate = QStringLiteral("giftDate");               // T: date of the last daily gift, yyyy-MM-dd
inline const QString giftPaidDates = QStringLiteral("giftPaidDates");     // T: every date a daily gift paid on (dailyGift.h)
inline const QString newApp = QStringLiteral("newApp");                   // T: weekday of the last news panel
inline const QString musicOff = QStringLiteral("musicOff");               // I: 1 = music off
inline const QString soundOff = QStringLiteral("soundOff");               // I: 1 = sound effects off
inline const QString adsOff = QStringLiteral("adsOff");                   // I: 1 = no advertisements
inline const QString windowGeometry = QStringLiteral("windowGeometry");   // T: desktop window x,y,width,height
inline const QString windowFullScreen = QStringLiteral("windowFullScreen"); // I: 1 = full screen
inline const QString SpecialPromoStuff = QStringLiteral("SpecialPromoStuff"); // T: weekday of the last prompt
inline const QString SpecialFollowShown = QStringLiteral("SpecialFollowShown"); // I
inline const QString SpecialRateShown = QStringLiteral("SpecialRateShown");     // I

inline const QString defaultClubName = QStringLiteral("Zembra FC");
inline constexpr int defaultGiftDay = -1;
inline constexpr int defaultCurrentGiftDay = -1;
} // namespace keys
