/*
 * Makes up the football world the cards refer to and writes it as three lookup tables. Nations and
 * leagues are fixed lists; the clubs are generated league by league, by joining a town stem and an
 * ending in the league's style and putting the town into a naming pattern. The constructor takes
 * over the nations, then the leagues, and then fills the club list and the leagues' clubIds
 * together, so the two agree once it returns. After that nation and league look entries up by id,
 * and write stores the lists and adds the Icons and NONE rows that they don't hold.
 */
#include "worldCatalogue.h"

#include "catalogueRandom.h"
#include "rules/data/sqliteDb.h"

#include <QSet>
#include <stdexcept>

namespace {

using ns = nameStyle;
using textList = std::vector<const char *>;

// The literals hold accented letters, as in "Atlético", so they are decoded as UTF-8; read as
// Latin-1, each such letter would turn into two wrong ones.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// ---- nations -------------------------------------------------------------------------------

std::vector<nationInfo> makeNations()
{
    // id, name, weight abroad, weight among the legends, how its players are named
    return {
        {1, utf8("England"), 5, 9, {{ns::english, ns::english, 80}, {ns::english, ns::anglophoneAfrican, 12}, {ns::anglophoneAfrican, ns::anglophoneAfrican, 8}}},
        {2, utf8("Scotland"), 2, 3, {{ns::english, ns::english, 100}}},
        {3, utf8("Wales"), 2, 2, {{ns::english, ns::english, 100}}},
        {4, utf8("Northern Ireland"), 1, 1, {{ns::english, ns::english, 100}}},
        {5, utf8("Republic of Ireland"), 2, 2, {{ns::english, ns::english, 100}}},
        {6, utf8("United States"), 3, 1, {{ns::english, ns::english, 75}, {ns::latinAmerican, ns::latinAmerican, 15}, {ns::english, ns::anglophoneAfrican, 10}}},
        {7, utf8("Canada"), 2, 0, {{ns::english, ns::english, 80}, {ns::english, ns::anglophoneAfrican, 20}}},
        {8, utf8("Australia"), 2, 1, {{ns::english, ns::english, 85}, {ns::english, ns::greek, 8}, {ns::english, ns::southSlavic, 7}}},
        {9, utf8("Spain"), 8, 8, {{ns::spanish, ns::spanish, 100}}},
        {10, utf8("Argentina"), 8, 8, {{ns::latinAmerican, ns::latinAmerican, 85}, {ns::latinAmerican, ns::italian, 15}}},
        {11, utf8("Uruguay"), 4, 3, {{ns::latinAmerican, ns::latinAmerican, 100}}},
        {12, utf8("Colombia"), 4, 2, {{ns::latinAmerican, ns::latinAmerican, 100}}},
        {13, utf8("Mexico"), 3, 2, {{ns::latinAmerican, ns::latinAmerican, 100}}},
        {14, utf8("Chile"), 2, 1, {{ns::latinAmerican, ns::latinAmerican, 100}}},
        {15, utf8("Ecuador"), 2, 0, {{ns::latinAmerican, ns::latinAmerican, 100}}},
        {16, utf8("Paraguay"), 2, 1, {{ns::latinAmerican, ns::latinAmerican, 100}}},
        {17, utf8("Peru"), 1, 1, {{ns::latinAmerican, ns::latinAmerican, 100}}},
        {18, utf8("Venezuela"), 1, 0, {{ns::latinAmerican, ns::latinAmerican, 100}}},
        {19, utf8("Brazil"), 12, 12, {{ns::brazilian, ns::brazilian, 100}}},
        {20, utf8("Portugal"), 6, 5, {{ns::portuguese, ns::portuguese, 90}, {ns::portuguese, ns::anglophoneAfrican, 10}}},
        {21, utf8("Italy"), 4, 10, {{ns::italian, ns::italian, 100}}},
        {22, utf8("France"), 10, 8, {{ns::french, ns::french, 60}, {ns::french, ns::francophoneAfrican, 15}, {ns::francophoneAfrican, ns::francophoneAfrican, 12}, {ns::arabic, ns::arabic, 8}, {ns::french, ns::arabic, 5}}},
        {23, utf8("Belgium"), 5, 3, {{ns::dutch, ns::dutch, 45}, {ns::french, ns::french, 35}, {ns::francophoneAfrican, ns::francophoneAfrican, 12}, {ns::arabic, ns::arabic, 8}}},
        {24, utf8("Switzerland"), 3, 1, {{ns::german, ns::german, 55}, {ns::french, ns::french, 25}, {ns::southSlavic, ns::southSlavic, 12}, {ns::italian, ns::italian, 8}}},
        {25, utf8("Germany"), 6, 10, {{ns::german, ns::german, 75}, {ns::turkish, ns::turkish, 10}, {ns::german, ns::anglophoneAfrican, 8}, {ns::polish, ns::polish, 7}}},
        {26, utf8("Austria"), 3, 1, {{ns::german, ns::german, 85}, {ns::southSlavic, ns::southSlavic, 15}}},
        {27, utf8("Netherlands"), 6, 7, {{ns::dutch, ns::dutch, 85}, {ns::arabic, ns::arabic, 8}, {ns::dutch, ns::anglophoneAfrican, 7}}},
        {28, utf8("Denmark"), 3, 2, {{ns::scandinavian, ns::scandinavian, 100}}},
        {29, utf8("Sweden"), 3, 2, {{ns::scandinavian, ns::scandinavian, 85}, {ns::southSlavic, ns::southSlavic, 8}, {ns::arabic, ns::arabic, 7}}},
        {30, utf8("Norway"), 3, 1, {{ns::scandinavian, ns::scandinavian, 100}}},
        {31, utf8("Iceland"), 1, 0, {{ns::scandinavian, ns::scandinavian, 100}}},
        {32, utf8("Croatia"), 4, 3, {{ns::southSlavic, ns::southSlavic, 100}}},
        {33, utf8("Serbia"), 4, 2, {{ns::southSlavic, ns::southSlavic, 100}}},
        {34, utf8("Slovenia"), 2, 0, {{ns::southSlavic, ns::southSlavic, 100}}},
        {35, utf8("Bosnia and Herzegovina"), 2, 1, {{ns::southSlavic, ns::southSlavic, 100}}},
        {36, utf8("Montenegro"), 1, 0, {{ns::southSlavic, ns::southSlavic, 100}}},
        {37, utf8("Poland"), 3, 2, {{ns::polish, ns::polish, 100}}},
        {38, utf8("Czech Republic"), 2, 2, {{ns::czech, ns::czech, 100}}},
        {39, utf8("Slovakia"), 2, 0, {{ns::czech, ns::czech, 100}}},
        {40, utf8("Russia"), 1, 1, {{ns::eastSlavic, ns::eastSlavic, 100}}},
        {41, utf8("Ukraine"), 2, 1, {{ns::eastSlavic, ns::eastSlavic, 100}}},
        {42, utf8("Turkey"), 3, 1, {{ns::turkish, ns::turkish, 100}}},
        {43, utf8("Greece"), 2, 1, {{ns::greek, ns::greek, 100}}},
        {44, utf8("Nigeria"), 4, 2, {{ns::anglophoneAfrican, ns::anglophoneAfrican, 100}}},
        {45, utf8("Ghana"), 3, 1, {{ns::anglophoneAfrican, ns::anglophoneAfrican, 100}}},
        {46, utf8("Senegal"), 4, 1, {{ns::francophoneAfrican, ns::francophoneAfrican, 100}}},
        {47, utf8("Ivory Coast"), 4, 2, {{ns::francophoneAfrican, ns::francophoneAfrican, 100}}},
        {48, utf8("Cameroon"), 3, 2, {{ns::francophoneAfrican, ns::francophoneAfrican, 100}}},
        {49, utf8("Mali"), 3, 0, {{ns::francophoneAfrican, ns::francophoneAfrican, 100}}},
        {50, utf8("Guinea"), 2, 0, {{ns::francophoneAfrican, ns::francophoneAfrican, 100}}},
        {51, utf8("Morocco"), 4, 1, {{ns::arabic, ns::arabic, 100}}},
        {52, utf8("Algeria"), 3, 1, {{ns::arabic, ns::arabic, 100}}},
        {53, utf8("Tunisia"), 2, 0, {{ns::arabic, ns::arabic, 100}}},
        {54, utf8("Egypt"), 2, 1, {{ns::arabic, ns::arabic, 100}}},
        {55, utf8("Saudi Arabia"), 1, 0, {{ns::arabic, ns::arabic, 100}}},
        {56, utf8("Japan"), 2, 1, {{ns::japanese, ns::japanese, 100}}},
        {57, utf8("Korea Republic"), 2, 1, {{ns::korean, ns::korean, 100}}},
    };
}

// ---- clubs ---------------------------------------------------------------------------------

// How a club is named: "%1" is its town.
struct clubPattern
{
    // Goes through QString::arg in fill, so %1 must not be followed directly by another digit: %10
    // would be read as marker ten.
    const char *full;
    // Often just the town, which is why buildClubs may replace it for the second club of a derby.
    const char *shortForm;
};

struct clubStyle
{
    textList townStems;
    // An ending may begin with a space to make a two-word town, such as "Eagle" + " Falls".
    textList townEndings;
    std::vector<clubPattern> patterns;
    char linkVowel;              // joins the halves of a town name; 0: they are simply put together
};

// The values are used as indexes into the styles list at the end of styleOf, so both must keep the
// same order and length. A kind added here alone would pick another kind's style or read past the
// end.
enum class clubKind {
    english, scottish, american, spanish, argentine, portuguese, brazilian, italian, french, german, dutch,
    belgian, danish, croatian, polish, turkish, japanese,
};

// Returns the naming material for a kind. The lists are static: they are built on the first call,
// and the reference stays valid after it. Some kinds share their towns and differ in their
// patterns: argentine uses the Spanish towns and belgian the Dutch ones.
const clubStyle &styleOf(clubKind kind)
{
    // Thirty stems and eighteen endings give 540 pairs for the forty clubs of the two English
    // leagues, so an unused town is found quickly. Another league of this kind would draw on the
    // same supply.
    static const textList englishStems{"Harbour", "Ashen", "Brackle", "Caldor", "Dunmere", "Elms", "Fallow",
                                       "Glen", "Holl", "Kings", "Langs", "Mill", "Oak", "Pen", "Red", "Salt",
                                       "Thorn", "Wey", "Wick", "Cran", "Hamble", "Marl", "Rush", "Wester",
                                       "Bex", "Cop", "Ferris", "Gale", "Hind", "Ives"};
    static const textList englishEndings{"side", "bury", "ton", "ham", "field", "mouth", "bridge", "port",
                                         "chester", "ley", "stead", "borough", "wood", "cliffe", "minster",
                                         "brook", "well", "gate"};
    static const std::vector<clubPattern> englishPatterns{
        {"%1 Rovers", "%1"}, {"%1 United", "%1 Utd"}, {"%1 Athletic", "%1 Ath."}, {"%1 City", "%1"},
        {"%1 Albion", "%1"}, {"%1 Wanderers", "%1"}, {"%1 Town", "%1"}, {"%1 Rangers", "%1"},
        {"%1 County", "%1"}, {"Sporting %1", "%1"}, {"%1 Harriers", "%1"}, {"%1 Borough", "%1"}};
    static const std::vector<clubPattern> scottishPatterns{
        {"%1 Thistle", "%1"}, {"%1 Athletic", "%1 Ath."}, {"%1 Rovers", "%1"}, {"%1 United", "%1 Utd"},
        {"%1 Academicals", "%1 Accies"}, {"%1 Albion", "%1"}, {"%1 FC", "%1"}};
    static const textList scottishStems{"Ardn", "Bal", "Craig", "Dun", "Inver", "Kil", "Loch", "Strath",
                                        "Tully", "Glen", "Kirk", "Aber"};
    static const textList scottishEndings{"more", "loch", "ross", "ford", "lie", "nairn", "brae", "haven",
                                          "muir", "an"};
    static const textList americanStems{"Bay", "Cedar", "Eagle", "Fort", "Lake", "Pine", "River", "Silver",
                                        "Stone", "Sun", "Twin", "Maple", "Prairie", "Canyon", "Clear",
                                        "Copper", "Iron", "Red"};
    static const textList americanEndings{"ridge", "view", "field", "port", "ton", "dale", "wood", " Falls",
                                          " Springs", "ville", "haven", "rock", " Valley", " Harbor"};
    static const std::vector<clubPattern> americanPatterns{
        {"%1 FC", "%1"}, {"%1 SC", "%1"}, {"%1 Union", "%1"}, {"%1 United", "%1 Utd"},
        {"%1 Athletic", "%1"}, {"Sporting %1", "%1"}, {"%1 City SC", "%1"}};
    // Some stems end in two consonants, and there the link vowel of this style comes in: "Mont" +
    // "rosa" gives "Montarosa", while "Mira" + "mar" is simply "Miramar".
    static const textList spanishStems{"Val", "Sant", "Cast", "Mont", "Ri", "Al", "Torre", "Villa", "Puerto",
                                       "Sierra", "Campo", "Mira", "Ben", "Cala", "Ores", "Fuente", "Peña",
                                       "Vega", "Lom", "Navar"};
    static const textList spanishEndings{"dora", "ell", "arte", "ejo", "illa", "ada", "ana", "avera", "ondo",
                                         "rosa", "mar", "blanca", "alto", "verde", "nueva", "llano", "mayor",
                                         "castro"};
    static const std::vector<clubPattern> spanishPatterns{
        {"Real %1", "R. %1"}, {"Atlético %1", "Atl. %1"}, {"Deportivo %1", "Dep. %1"}, {"CD %1", "%1"},
        {"Racing %1", "%1"}, {"Unión %1", "%1"}, {"%1 CF", "%1"}, {"UD %1", "%1"}, {"SD %1", "%1"},
        {"Sporting %1", "%1"}};
    static const std::vector<clubPattern> argentinePatterns{
        {"CA %1", "%1"}, {"Deportivo %1", "Dep. %1"}, {"Sportivo %1", "%1"}, {"Atlético %1", "Atl. %1"},
        {"Defensores de %1", "Def. %1"}, {"Unión %1", "%1"}, {"Club %1", "%1"}, {"Juventud %1", "Juv. %1"}};
    static const textList portugueseStems{"Alva", "Bar", "Cas", "Esp", "Fig", "Lou", "Mon", "Pen", "Tor",
                                          "Vi", "Sal", "Ama", "Cor", "Fon", "Mira"};
    static const textList portugueseEndings{"rela", "reiro", "cais", "inho", "edo", "ela", "ais", "ães",
                                            "alva", "ouro", "anda", "elos"};
    static const std::vector<clubPattern> portuguesePatterns{
        {"Sporting %1", "%1"}, {"%1 FC", "%1"}, {"CD %1", "%1"}, {"Académico %1", "Acad. %1"},
        {"União %1", "%1"}, {"Desportivo %1", "Desp. %1"}, {"SC %1", "%1"}};
    static const textList brazilianStems{"Ara", "Bar", "Cam", "Gua", "Ita", "Jun", "Mar", "Pira", "Ser",
                                         "Tau", "Ube", "Xan", "Ipa", "Mori", "Ibi", "Cari"};
    static const textList brazilianEndings{"caju", "pema", "tinga", "baré", "quara", "lândia", "polis",
                                           "tiba", "buçu", "jaí", "ranga", "petinga"};
    static const std::vector<clubPattern> brazilianPatterns{
        {"EC %1", "%1"}, {"Atlético %1", "Atl. %1"}, {"%1 FC", "%1"}, {"Sport Club %1", "%1"},
        {"Esporte %1", "%1"}, {"Ferroviário %1", "Ferrov. %1"}, {"Clube %1", "%1"}};
    static const textList italianStems{"Castel", "Monte", "Porto", "Villa", "Borgo", "Val", "Roc", "Ter",
                                       "Fiora", "Bel", "Corv", "Lago", "Pietra", "Serra", "Colle", "Fonte"};
    static const textList italianEndings{"franco", "rosso", "verde", "alto", "bello", "nuovo", "ano", "ella",
                                         "ina", "ona", "ese", "azzo", "mare", "fiore", "lungo"};
    static const std::vector<clubPattern> italianPatterns{
        {"AC %1", "%1"}, {"%1 Calcio", "%1"}, {"US %1", "%1"}, {"Virtus %1", "%1"}, {"SS %1", "%1"},
        {"FC %1", "%1"}, {"Atletico %1", "Atl. %1"}, {"Pro %1", "%1"}, {"Sporting %1", "%1"}};
    static const textList frenchStems{"Mont", "Beau", "Ville", "Roche", "Val", "Char", "Bel", "Font", "Cler",
                                      "Mar", "Sain", "Ver", "Pont", "Bois", "Clair", "Mer"};
    static const textList frenchEndings{"fort", "mont", "lieu", "ville", "pierre", "ac", "ange", "val",
                                        "court", "bourg", "mer", "combe", "aize", "ennes"};
    static const std::vector<clubPattern> frenchPatterns{
        {"Olympique %1", "O. %1"}, {"AS %1", "%1"}, {"Stade %1", "%1"}, {"FC %1", "%1"},
        {"Racing %1", "%1"}, {"US %1", "%1"}, {"SC %1", "%1"}, {"Entente %1", "%1"}};
    static const textList germanStems{"Alt", "Ber", "Bruck", "Eichen", "Falken", "Gross", "Hohen", "Kirch",
                                      "Lauen", "Mühl", "Neu", "Rosen", "Schön", "Stein", "Wald", "Wester",
                                      "Linden", "Sonnen", "Buch", "Erl"};
    static const textList germanEndings{"burg", "bach", "dorf", "heim", "hausen", "stadt", "feld", "au",
                                        "brück", "berg", "stein", "tal", "furt", "hagen"};
    static const std::vector<clubPattern> germanPatterns{
        {"FC %1", "%1"}, {"SV %1", "%1"}, {"TSV %1", "%1"}, {"Eintracht %1", "%1"}, {"SC %1", "%1"},
        {"Fortuna %1", "%1"}, {"SpVgg %1", "%1"}, {"1. FC %1", "%1"}, {"VfL %1", "%1"},
        {"Union %1", "%1"}};
    // The Belgian league builds its towns from these lists too. The shared usedTowns set in
    // buildClubs steers its clubs away from towns that the Dutch league has already taken.
    static const textList dutchStems{"Zand", "Hoog", "Nieuw", "Groen", "Oost", "West", "Brug", "Dal", "Ven",
                                     "Haven", "Hel", "Kaat", "Lin", "Moer", "Wil"};
    static const textList dutchEndings{"dam", "dijk", "voort", "hoven", "wijk", "horst", "veen", "sloot",
                                       "broek", "meer", "rode", "stede", "zijl"};
    static const std::vector<clubPattern> dutchPatterns{
        {"FC %1", "%1"}, {"SC %1", "%1"}, {"VV %1", "%1"}, {"Sparta %1", "%1"}, {"%1 Boys", "%1"},
        {"SV %1", "%1"}, {"Quick %1", "%1"}};
    static const std::vector<clubPattern> belgianPatterns{
        {"KV %1", "%1"}, {"Royal %1", "%1"}, {"Sporting %1", "%1"}, {"KRC %1", "%1"}, {"Cercle %1", "%1"},
        {"Union %1", "%1"}, {"RFC %1", "%1"}};
    static const textList danishStems{"Hol", "Ros", "Vej", "Sil", "Her", "Thi", "Skæl", "Næst", "Fre",
                                      "Lyn", "Brø", "Kal"};
    static const textList danishEndings{"by", "borg", "strup", "lev", "sted", "købing", "rup", "vig", "holm",
                                        "bæk"};
    static const std::vector<clubPattern> danishPatterns{
        {"%1 IF", "%1"}, {"%1 BK", "%1"}, {"IK %1", "%1"}, {"FC %1", "%1"}, {"%1 Boldklub", "%1"}};
    static const textList croatianStems{"Bel", "Drag", "Gor", "Krap", "Lov", "Nov", "Pol", "Slav", "Star",
                                        "Vel", "Zlat", "Brist", "Vin", "Sus"};
    static const textList croatianEndings{"ica", "inje", "ovo", "ac", "ar", "ina", "ište", "nik", "evo",
                                          "ane"};
    static const std::vector<clubPattern> croatianPatterns{
        {"NK %1", "%1"}, {"HNK %1", "%1"}, {"Dinamo %1", "%1"}, {"Lokomotiva %1", "Lok. %1"},
        {"Radnik %1", "%1"}, {"Jadran %1", "%1"}};
    static const textList polishStems{"Biel", "Brzez", "Dąbr", "Grod", "Koz", "Lip", "Nowog", "Ostr", "Rad",
                                      "Star", "Wol", "Ziel", "Głog", "Kut"};
    // These endings all start with a vowel and the stems above end in a consonant, so the halves
    // are put side by side: "Koz" + "ice" gives "Kozice".
    static const textList polishEndings{"owo", "ice", "ów", "isko", "awa", "ec", "ino", "ierz", "any", "in"};
    static const std::vector<clubPattern> polishPatterns{
        {"KS %1", "%1"}, {"Polonia %1", "%1"}, {"Górnik %1", "%1"}, {"Stal %1", "%1"},
        {"Olimpia %1", "%1"}, {"Sparta %1", "%1"}};
    static const textList turkishStems{"Ak", "Bey", "Kara", "Kız", "Sarı", "Yeni", "Eski", "Gök", "Ay",
                                       "Kuş", "Deniz", "Çam"};
    static const textList turkishEndings{"dere", "tepe", "köy", "su", "ova", "kent", "ada", "pınar", "kaya",
                                         "yurt"};
    static const std::vector<clubPattern> turkishPatterns{
        {"%1spor", "%1"}, {"%1 SK", "%1"}, {"%1 Belediyespor", "%1 Bld."}, {"%1 FK", "%1"},
        {"%1 Gençlik", "%1"}};
    static const textList japaneseStems{"Aka", "Hana", "Mina", "Nishi", "Saka", "Shima", "Taka", "Mizu",
                                        "Kita", "Haru", "Sora", "Tsuki"};
    static const textList japaneseEndings{"gawa", "mura", "hama", "nomiya", "zawa", "no", "hara", "kubo",
                                          "tsu", "mori"};
    static const std::vector<clubPattern> japanesePatterns{
        {"%1 FC", "%1"}, {"%1 Falcons", "%1"}, {"%1 Storm", "%1"}, {"%1 Blaze", "%1"},
        {"%1 Sparks", "%1"}, {"%1 Herons", "%1"}, {"%1 United", "%1 Utd"}};

    // One row per clubKind, in the order of the enum. The last value is the link vowel, and 0
    // switches the joining rules of joinTown off for that style.
    static const std::vector<clubStyle> styles{
        {englishStems, englishEndings, englishPatterns, 0},
        {scottishStems, scottishEndings, scottishPatterns, 0},
        {americanStems, americanEndings, americanPatterns, 0},
        {spanishStems, spanishEndings, spanishPatterns, 'a'},
        {spanishStems, spanishEndings, argentinePatterns, 'a'},
        {portugueseStems, portugueseEndings, portuguesePatterns, 'a'},
        {brazilianStems, brazilianEndings, brazilianPatterns, 'a'},
        {italianStems, italianEndings, italianPatterns, 'o'},
        {frenchStems, frenchEndings, frenchPatterns, 0},
        {germanStems, germanEndings, germanPatterns, 0},
        {dutchStems, dutchEndings, dutchPatterns, 0},
        {dutchStems, dutchEndings, belgianPatterns, 0},
        {danishStems, danishEndings, danishPatterns, 0},
        {croatianStems, croatianEndings, croatianPatterns, 'o'},
        {polishStems, polishEndings, polishPatterns, 'o'},
        {turkishStems, turkishEndings, turkishPatterns, 0},
        {japaneseStems, japaneseEndings, japanesePatterns, 0},
    };
    return styles[std::size_t(kind)];
}

// What is needed to make one league. The constructor copies most of it into m_leagues, while clubs
// and kind steer buildClubs and are not kept.
struct leagueSeed
{
    int id;
    const char *name;
    int nationId;
    // Lies between 2 and 5 in the list below. playerCatalogue squares it when it draws a league,
    // so strong leagues attract the high ratings, and the star bonus applies from 5 up.
    int strength;
    // Must not exceed 100, because a club's id is the league id times 100 plus its number: club
    // 101 of league 1 would get 201, the id of the first club of league 2.
    int clubs;
    int homeShare;
    // Decides whether players of the league can get cards of the classes with
    // leagueRule::european. It is not a matter of geography alone: the second divisions of
    // England, Spain, Germany, Italy and France have false.
    bool european;
    clubKind kind;
};

// nationId must be an id from makeNations, since naming a home player looks the nation up and an
// unknown id throws. The league ids matter outside this list as well: the special classes p and b
// take their players from leagues 1 and 5 by number.
const std::vector<leagueSeed> &leagueSeeds()
{
    static const std::vector<leagueSeed> seeds{
        {1, "Premier Division", 1, 5, 20, 42, true, clubKind::english},
        {2, "First Division", 1, 3, 20, 65, false, clubKind::english},
        {3, "Primera Liga", 9, 5, 20, 55, true, clubKind::spanish},
        {4, "Segunda Liga", 9, 3, 18, 75, false, clubKind::spanish},
        {5, "Oberliga Deutschland", 25, 5, 18, 45, true, clubKind::german},
        {6, "Zweite Oberliga", 25, 3, 18, 70, false, clubKind::german},
        {7, "Serie Nazionale", 21, 5, 20, 45, true, clubKind::italian},
        {8, "Serie Cadetti", 21, 3, 18, 72, false, clubKind::italian},
        {9, "Ligue Nationale", 22, 5, 18, 55, true, clubKind::french},
        {10, "Ligue Nationale Deux", 22, 3, 18, 70, false, clubKind::french},
        {11, "Hoofdklasse", 27, 4, 18, 60, true, clubKind::dutch},
        {12, "Primeira Divisão", 20, 4, 18, 45, true, clubKind::portuguese},
        {13, "Eerste Klasse", 23, 3, 16, 45, true, clubKind::belgian},
        {14, "Highland Premiership", 2, 3, 12, 55, true, clubKind::scottish},
        {15, "Ulusal Lig", 42, 3, 18, 50, true, clubKind::turkish},
        {16, "Série Nacional", 19, 3, 20, 88, false, clubKind::brazilian},
        {17, "Torneo Mayor", 10, 3, 20, 85, false, clubKind::argentine},
        {18, "Continental Soccer League", 6, 2, 20, 50, false, clubKind::american},
        {19, "Mesterrækken", 28, 2, 12, 70, true, clubKind::danish},
        {20, "Jadranska Liga", 32, 2, 12, 70, true, clubKind::croatian},
        {21, "Liga Krajowa", 37, 2, 16, 72, true, clubKind::polish},
        {22, "Japan Pro Division", 56, 2, 18, 85, false, clubKind::japanese},
    };
    return seeds;
}

bool isVowel(QChar c)
{
    // y counts as a vowel, and accented letters are listed so that "ães" joins like "ais".
    // Lower-casing matters for short stems: in "Al" the capital A must count as a vowel, or "Al" +
    // "mar" would be taken for a cluster and become "Alamar".
    static const QString vowels = QString::fromUtf8("aeiouyàáâãäåæèéêëìíîïòóôõöøùúûüýæœı");
    return vowels.contains(c.toLower());
}

// Joins the two halves of a town name so that it can be spoken: one vowel where two meet, and a
// linking vowel after a consonant cluster ("Sant" + "dora" gives "Santadora").
QString joinTown(const QString &stem, const QString &ending, char linkVowel)
{
    // Joins plainly when the style has no link vowel, or when the ending starts a new word with a
    // space or a capital. The emptiness checks must come before at(0), and back() and front()
    // below rely on them too.
    if (linkVowel == 0 || stem.isEmpty() || ending.isEmpty() || !ending.at(0).isLetter() || ending.at(0).isUpper())
        return stem + ending;
    const QChar last = stem.back();
    const QChar first = ending.front();
    // The stem gives up its last vowel: "Sierra" + "ada" becomes "Sierrada".
    if (isVowel(last) && isVowel(first))
        return stem.chopped(1) + ending;
    if (!isVowel(last) && !isVowel(first)) {
        // One of two equal consonants is dropped at the join, so "Val" + "llano" gives "Vallano"
        // and not three l in a row.
        if (last == first)
            return stem + ending.mid(1);
        // A cluster means that the stem's last two letters are both consonants. "Cast" + "mar"
        // therefore becomes "Castamar", while "Ben" + "mar" stays "Benmar", because the single n
        // is easy to say. A stem of one letter has no cluster.
        const bool stemCluster = stem.size() >= 2 && !isVowel(stem.at(stem.size() - 2));
        if (stemCluster)
            return stem + QLatin1Char(linkVowel) + ending;
    }
    return stem + ending;
}

QString fill(const char *pattern, const QString &town)
{
    return utf8(pattern).arg(town);
}

} // namespace

worldCatalogue::worldCatalogue(catalogueRandom &random) : m_nations(makeNations())
{
    // Each league goes in with an empty clubIds, in the order of the seeds. buildClubs depends on
    // both: it reaches m_leagues by the index of the seed, so it can't run before this loop has
    // finished.
    for (const leagueSeed &seed : leagueSeeds())
        m_leagues.push_back({seed.id, utf8(seed.name), seed.nationId, seed.strength, seed.homeShare,
                             seed.european, {}});
    buildClubs(random);
}

void worldCatalogue::buildClubs(catalogueRandom &random)
{
    // Both sets span all leagues, so a full name or town taken in one league is avoided in the
    // next. Derbies reuse a town on purpose, and short names are not tracked.
    QSet<QString> usedNames;
    QSet<QString> usedTowns;
    const std::vector<leagueSeed> &seeds = leagueSeeds();
    for (std::size_t l = 0; l < seeds.size(); ++l) {
        const leagueSeed &seed = seeds[l];
        const clubStyle &style = styleOf(seed.kind);
        // Starts empty for each league, so a derby pairs two clubs of the same league.
        QString lastTown;
        for (int k = 1; k <= seed.clubs; ++k) {
            // Club 7 of league 5 gets 507, whatever the random draws give.
            const int id = seed.id * 100 + k;
            // Now and then a second club of the town that came just before: a local derby.
            QString town;
            // The emptiness check comes first, so there is no draw for a league's first club or
            // for the club right after a derby.
            const bool derby = !lastTown.isEmpty() && random.chance(8);
            if (derby) {
                town = lastTown;
            } else {
                // If 60 tries find no unused town, the last one drawn is kept, so the loop ends
                // even with the supply used up. The check on full names below still tells the
                // clubs apart.
                for (int attempt = 0; attempt < 60; ++attempt) {
                    const QString stem = utf8(random.pick(style.townStems));
                    const QString ending = utf8(random.pick(style.townEndings));
                    town = joinTown(stem, ending, style.linkVowel);
                    if (!usedTowns.contains(town))
                        break;
                }
                usedTowns.insert(town);
            }
            QString name;
            QString shortName;
            // In a derby the town is given and the draw has to find another pattern: after "Oakton
            // Rovers" the same name is refused, and "Oakton City" will do.
            for (int attempt = 0; attempt < 60; ++attempt) {
                const clubPattern &pattern = style.patterns[std::size_t(random.below(style.patterns.size()))];
                name = fill(pattern.full, town);
                shortName = fill(pattern.shortForm, town);
                if (!usedNames.contains(name))
                    break;
            }
            if (usedNames.contains(name))
                name += QStringLiteral(" %1").arg(k); // never reached with the lists above
            usedNames.insert(name);
            // Both clubs of a derby could otherwise appear as plain "Oakton". The second then uses
            // its full name, "Oakton City", as its short one; a short form that already differs
            // from the town, such as "Oakton Utd", is left alone.
            if (derby && shortName == lastTown)
                shortName = name;
            m_clubs.push_back({id, shortName, name, seed.id});
            // Keeps the league's list in step with m_clubs. playerCatalogue picks a player's club
            // from this list and uses its length as a factor in the league's weight, so a league
            // without clubs would weigh 0.
            m_leagues[l].clubIds.push_back(id);
            // Clearing the town after a derby keeps a third club in a row from getting it.
            lastTown = derby ? QString() : town;
        }
    }
}

// Searches the list from the front. An unknown id throws, so callers get a valid entry or an
// exception and need no check for a missing one. The reference points into m_nations and must not
// outlive this object.
const nationInfo &worldCatalogue::nation(int id) const
{
    for (const nationInfo &n : m_nations)
        if (n.id == id)
            return n;
    throw std::logic_error("unknown nation");
}

// The Icons league has no entry in m_leagues, since write adds its row by hand, so asking for it
// here throws. The legends get their club and league ids straight from the constants and don't
// pass through this lookup.
const leagueInfo &worldCatalogue::league(int id) const
{
    for (const leagueInfo &l : m_leagues)
        if (l.id == id)
            return l;
    throw std::logic_error("unknown league");
}

// The tables are created first, because SQLite looks up the table when it prepares a statement,
// and the three inserts are prepared one after another below.
void worldCatalogue::write(sqlConnection &db) const
{
    // ID is a plain INTEGER column and not a primary key. SQLite then stores the text "NONE" in it
    // as it is, whereas an INTEGER PRIMARY KEY would refuse it. In return, duplicate ids are not
    // refused either.
    db.exec(QStringLiteral(
        "CREATE TABLE NATIONS (ID INTEGER, NAME TEXT);\n"
        "CREATE TABLE LEAGUES (ID INTEGER, NAME TEXT);\n"
        "CREATE TABLE CLUBS (ID INTEGER, SHORTNAME TEXT, NAME TEXT, LEAGUEID INTEGER);\n"));

    sqlStatement nation(db, QStringLiteral("INSERT INTO NATIONS (ID, NAME) VALUES (?1, ?2)"));
    for (const nationInfo &n : m_nations) {
        nation.bind(1, n.id).bind(2, n.name).run();
        // SQLite needs the reset before the statement is bound and run again. The last one in the
        // loop also readies it for the NONE row.
        nation.reset();
    }
    nation.bind(1, QStringLiteral("NONE")).bind(2, QStringLiteral("NONE")).run();

    sqlStatement league(db, QStringLiteral("INSERT INTO LEAGUES (ID, NAME) VALUES (?1, ?2)"));
    for (const leagueInfo &l : m_leagues) {
        league.bind(1, l.id).bind(2, l.name).run();
        league.reset();
    }
    // Written under the same constant that the legend cards carry as their league id, so those
    // cards find a name here; the Icons club further down does the same for their club id.
    league.bind(1, iconsLeagueId).bind(2, QStringLiteral("Icons")).run();
    league.reset();
    league.bind(1, QStringLiteral("NONE")).bind(2, QStringLiteral("NONE")).run();

    sqlStatement club(db, QStringLiteral("INSERT INTO CLUBS (ID, SHORTNAME, NAME, LEAGUEID) VALUES (?1, ?2, ?3, ?4)"));
    for (const clubInfo &c : m_clubs) {
        club.bind(1, c.id).bind(2, c.shortName).bind(3, c.name).bind(4, c.leagueId).run();
        club.reset();
    }
    club.bind(1, iconsClubId).bind(2, QStringLiteral("Icons")).bind(3, QStringLiteral("Icons"))
        .bind(4, iconsLeagueId).run();

    // The indexes come last, when the rows are in, so the inserts don't have to keep them up to
    // date. They speed up lookups by id, name and league but do not make ids or names unique.
    db.exec(QStringLiteral(
        "CREATE INDEX NATIONS_id ON NATIONS (ID);\n"
        "CREATE INDEX NATIONS_name ON NATIONS (NAME);\n"
        "CREATE INDEX LEAGUES_id ON LEAGUES (ID);\n"
        "CREATE INDEX LEAGUES_name ON LEAGUES (NAME);\n"
        "CREATE INDEX CLUBS_id ON CLUBS (ID);\n"
        "CREATE INDEX CLUBS_league ON CLUBS (LEAGUEID);\n"
        "CREATE INDEX CLUBS_name ON CLUBS (NAME);\n"));
}
