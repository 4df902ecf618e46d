/*
 * Invents names in 21 styles by joining word pieces with draws from the caller's catalogueRandom.
 * make() asks candidate() for names until one fits and is new, then records it in m_used.
 * candidate() chooses between a Korean name, a Brazilian nickname and a given name with a surname,
 * the last two parts coming from givenName() and surname(). All of them draw from one stream, so
 * the number and order of the draws are part of the result: an extra draw or a longer list changes
 * the names that follow in the run.
 */
#include "nameMaker.h"

#include "catalogueRandom.h"

#include <array>
#include <vector>

namespace {

using textList = std::vector<const char *>;

// Surnames are stem + (sometimes a middle syllable) + ending.
struct styleData
{
    // Whole given names, drawn as they stand. In the korean entry they are only first syllables,
    // so that list must not be used as given names on its own.
    textList given;
    // Beginnings of surnames, with their capital letter. The korean entry holds complete family
    // names here, which get no ending.
    textList stems;
    // May be empty, which means the style never takes a middle syllable; surname() then makes no
    // draw for it.
    textList middles;
    // Chance out of 100 that a surname gets a middle syllable, read only when middles has entries.
    // With 25, about one surname in four is stem, middle and ending, such as "Mont" + "av" +
    // "ero".
    int middlePercent;
    // Joined straight to the stem or middle, hence the lower case. A repeated entry weighs more:
    // southSlavic has "ić" twice among twelve endings, so it comes up in 2 draws of 12. For korean
    // these are the second syllables of given names.
    textList endings;
};

// The returned reference stays valid until the program ends, so callers may hold it without
// copying the lists.
const styleData &dataFor(nameStyle style)
{
    // The position in the table is the numeric value of the nameStyle, so the entries must stand
    // in the order of that enum; the comment above each entry is only a label. An entry swapped
    // with its neighbour still compiles and gives names of the wrong style. The lists are built on
    // the first call. Adding or removing a word changes the bound of its draws, and with it the
    // names a seed produces.
    static const std::array<styleData, 21> table{{
        // english
        {{"Jack", "Harry", "Oliver", "George", "Charlie", "Jacob", "Alfie", "Thomas", "James", "Joe", "Ben",
          "Sam", "Lewis", "Callum", "Ryan", "Connor", "Kieran", "Liam", "Nathan", "Josh", "Tom", "Will",
          "Ethan", "Owen", "Rhys", "Dylan", "Aaron", "Tyler", "Reece", "Luke", "Elliot", "Archie", "Finley",
          "Jamie", "Morgan", "Toby", "Adam", "Craig", "Scott", "Declan", "Niall", "Cian", "Euan", "Dale"},
         {"Ash", "Black", "Brook", "Cal", "Dun", "Fair", "Gold", "Hart", "Hol", "Kel", "Lang", "Pen", "Rad",
          "Ram", "Shel", "Thorn", "Wey", "Whit", "Ald", "Bram", "Cars", "Dal", "Fen", "Gar", "Hay", "Lin",
          "Mel", "North", "Oak", "Pel", "Ros", "Tal", "Wen", "Brad", "Cob", "Crom", "Elm", "Frost", "Gil",
          "Hux", "Kemp", "Lox", "Mor", "Pad", "Sel", "Sut", "Tem", "Ux", "Wym"},
         {},
         0,
         {"ton", "ley", "field", "wood", "ford", "by", "ham", "well", "worth", "more", "bridge", "cott", "wick",
          "shaw", "combe", "stead", "hurst", "den", "lock", "ridge", "brook", "dale", "over", "lake"}},
        // spanish
        {{"Alejandro", "Pablo", "Javier", "Sergio", "Adrián", "Álvaro", "Diego", "Iker", "Unai", "Marcos",
          "Rubén", "Hugo", "Mario", "Jorge", "Daniel", "Carlos", "Pedro", "Íñigo", "Borja", "Gonzalo",
          "Aitor", "Óscar", "Alberto", "Víctor", "Manuel", "Rodrigo", "Samuel", "Martín", "Eneko", "Jon",
          "Asier", "Mikel", "Ander", "Dani", "Raúl", "Nacho", "Joel", "Aleix", "Pau", "Marc"},
         {"Alb", "Bel", "Cal", "Cas", "Ech", "Gal", "Lor", "Mend", "Orb", "Pal", "Riv", "Sant", "Val", "Zam",
          "Arg", "Barr", "Cor", "Est", "Fuent", "Garr", "Lar", "Mor", "Mont", "Nav", "Olm", "Quin", "Sal",
          "Urr", "Ver", "Zab", "Berr", "Carr", "Del", "Gorr", "Ibarr", "Lan", "Mur", "Ped", "Sot"},
         {"av", "ar", "el", "iv", "on", "ab", "ed", "ag"},
         25,
         {"ero", "ado", "illo", "ares", "ez", "ino", "ón", "eda", "oza", "uera", "ales", "egui", "aga", "ano",
          "ete", "iel", "uela", "ondo", "ente", "ías", "ueta", "era"}},
        // latinAmerican
        {{"Matías", "Nicolás", "Facundo", "Santiago", "Joaquín", "Agustín", "Emiliano", "Thiago", "Luciano",
          "Franco", "Maximiliano", "Cristian", "Kevin", "Jhon", "Brayan", "Sebastián", "Mauricio", "Ezequiel",
          "Gastón", "Rodrigo", "Germán", "Esteban", "Andrés", "Julián", "Felipe", "Camilo", "Jefferson",
          "Wilmar", "Héctor", "Hernán", "Lautaro", "Benjamín", "Tomás", "Valentín", "Ignacio", "Marcelo",
          "Jonathan", "Brian", "Alexis", "Raúl"},
         {"Alb", "Bel", "Cal", "Cas", "Gal", "Lor", "Mend", "Orb", "Pal", "Riv", "Sant", "Val", "Zam", "Arg",
          "Barr", "Cor", "Est", "Fuent", "Garr", "Lar", "Mor", "Mont", "Nav", "Olm", "Quin", "Sal", "Urr", "Ver",
          "Cab", "Ib", "Mar", "Per", "Tap", "Vill", "Ac", "Ben", "Chav", "Quir", "Sep", "Cuad"},
         {"av", "ar", "el", "iv", "on", "ab", "ed", "ag"},
         25,
         {"ero", "ado", "illo", "ares", "ez", "ino", "ón", "eda", "oza", "uera", "ales", "aga", "ano", "ete",
          "iel", "uela", "ondo", "ente", "ías", "era", "uez", "ito", "ica"}},
        // portuguese
        {{"João", "Diogo", "Rui", "Tiago", "Gonçalo", "Rafael", "Pedro", "André", "Nuno", "Ricardo", "Miguel",
          "Francisco", "Duarte", "Henrique", "Vasco", "Tomás", "Martim", "Filipe", "Hélder", "Sérgio", "Fábio",
          "Luís", "Vitor", "Renato", "Daniel", "Hugo", "Marco", "Paulo", "Simão", "Gil"},
         {"Alv", "Barr", "Cam", "Ferr", "Goul", "Lour", "Mont", "Rib", "Sarm", "Teix", "Vasc", "Brag", "Cord",
          "Fag", "Galv", "Lim", "Marr", "Nor", "Pinh", "Ros", "Samp", "Tav", "Val", "Azev", "Borg", "Cunh",
          "Dom", "Esp"},
         {"av", "ar", "el", "ol", "ur"},
         20,
         {"eira", "inho", "ado", "elo", "ães", "ares", "ela", "oso", "ito", "ão", "edo", "inha", "ete", "al",
          "ento", "ano", "ega", "im", "ário", "ena"}},
        // brazilian
        {{"Lucas", "Gabriel", "Matheus", "Pedro", "Rodrigo", "Felipe", "Thiago", "Bruno", "Gustavo", "Leandro",
          "Diego", "Anderson", "Wesley", "Douglas", "Renan", "Caio", "Igor", "Luan", "Guilherme", "Murilo",
          "Vitor", "Danilo", "Arthur", "Henrique", "Marcos", "Paulo", "Rafael", "Talles", "Yago", "Kaique",
          "Wanderson", "Jefferson", "Rômulo", "Cauã", "Enzo", "Davi", "Otávio", "Lorran", "Breno", "Heitor"},
         {"Alv", "Barr", "Cam", "Ferr", "Goul", "Lour", "Mont", "Rib", "Sarm", "Teix", "Vasc", "Brag", "Cord",
          "Fag", "Galv", "Lim", "Marr", "Nor", "Pinh", "Ros", "Samp", "Tav", "Val", "Azev", "Borg", "Cunh",
          "Dom", "Esp", "Queir", "Jun", "Nasc"},
         {"av", "ar", "el", "ol", "ur"},
         20,
         {"eira", "inho", "ado", "elo", "ães", "ares", "ela", "oso", "ito", "ão", "edo", "inha", "ete", "al",
          "ento", "ano", "ega", "im", "ário", "ena", "uel"}},
        // italian
        {{"Alessandro", "Andrea", "Matteo", "Lorenzo", "Davide", "Federico", "Simone", "Riccardo", "Stefano",
          "Marco", "Luca", "Nicolò", "Giacomo", "Tommaso", "Gianluca", "Manuel", "Filippo", "Emanuele",
          "Daniele", "Mattia", "Fabio", "Salvatore", "Michele", "Gabriele", "Edoardo", "Pietro", "Cristian",
          "Vincenzo", "Giorgio", "Samuele", "Raffaele", "Antonio"},
         {"Bar", "Cal", "Cor", "Fal", "Gal", "Lan", "Pel", "Ros", "San", "Tor", "Val", "Vit", "Ber", "Cap",
          "Fer", "Mon", "Pag", "Ric", "Ald", "Bal", "Cec", "Fab", "Gian", "Lom", "Mar", "Orl", "Pic", "Sav",
          "Tes", "Zamp", "Gras", "Ruf", "Spad"},
         {"ar", "el", "on", "ug", "ic", "an", "er"},
         35,
         {"elli", "etti", "ini", "oni", "ucci", "ardi", "ino", "one", "ato", "esi", "azzo", "ari", "iero", "ese",
          "ante", "ello", "uzzi", "aldi", "ano", "olo"}},
        // french
        {{"Lucas", "Hugo", "Théo", "Maxime", "Julien", "Nicolas", "Mathieu", "Adrien", "Clément", "Benjamin",
          "Aurélien", "Florian", "Romain", "Baptiste", "Quentin", "Valentin", "Corentin", "Yann", "Loïc",
          "Jérémy", "Alexis", "Bastien", "Damien", "Enzo", "Gaëtan", "Jordan", "Kévin", "Mathis", "Rémi",
          "Sébastien", "Tanguy", "Victor", "Axel", "Léo", "Nathan", "Arthur", "Killian", "Dylan"},
         {"Bouch", "Delam", "Fav", "Gar", "Lam", "Mor", "Pel", "Roug", "Ber", "Chaum", "Dur", "Lec", "Lav",
          "Ren", "Bas", "Chab", "Fon", "Gaud", "Jour", "Lan", "Mal", "Per", "Ser", "Tess", "Vill", "Brig", "Cam",
          "Desch", "Ferr", "Mart", "Pic", "Roch"},
         {"ar", "el", "ill", "on", "ev"},
         20,
         {"ard", "eau", "ier", "in", "on", "ot", "elle", "ault", "ande", "et", "ois", "ac", "aud", "ès", "ignon",
          "eron", "ache", "iet", "elin", "oux"}},
        // german
        {{"Lukas", "Leon", "Jonas", "Felix", "Maximilian", "Niklas", "Tim", "Jan", "Florian", "Julian",
          "Sebastian", "Tobias", "Moritz", "Fabian", "Dominik", "Patrick", "Marcel", "Philipp", "Stefan",
          "Benedikt", "Kevin", "Nico", "Lennart", "Paul", "Jannik", "Luca", "Robin", "Dennis", "Sven",
          "Matthias", "Christoph", "Daniel", "Elias", "Henrik", "Ole", "Till"},
         {"Bau", "Ber", "Brand", "Eich", "Hart", "Hof", "Kes", "Lan", "Mai", "Ober", "Rein", "Stein", "Wald",
          "Wein", "Zim", "Alt", "Bren", "Dorn", "Eng", "Falk", "Gro", "Hel", "Kirch", "Lind", "Mehl", "Pfei",
          "Rot", "Sieg", "Tren", "Ull", "Voss", "Wolf", "Zell", "Schra", "Strub", "Brück"},
         {"en", "er"},
         8,
         {"mann", "ner", "hoff", "dorf", "bach", "ling", "ert", "rich", "hardt", "wald", "stätter", "meier",
          "huber", "hausen", "feld", "brecht", "inger", "ecker", "ke", "hold"}},
        // dutch
        {{"Daan", "Bram", "Joris", "Sem", "Thijs", "Jesse", "Luuk", "Milan", "Stijn", "Niels", "Sander", "Tim",
          "Jelle", "Wout", "Koen", "Teun", "Ruben", "Bart", "Jasper", "Gijs", "Pieter", "Mees", "Lars",
          "Rick", "Joost", "Hidde", "Siem", "Floris", "Dirk", "Wessel"},
         {"Bos", "Mul", "Kuip", "Smeet", "Hoek", "Aals", "Blom", "Dam", "Elz", "Geel", "Huiz", "Kool", "Lam",
          "Maas", "Oost", "Pol", "Riet", "School", "Veen", "Wes", "Zwart", "Brouw", "Dek", "Hen", "Kras", "Nij",
          "Wolt", "Hul"},
         {},
         0,
         {"stra", "ink", "ers", "hof", "man", "kamp", "ing", "huis", "veld", "broek", "sma", "dijk", "kes",
          "hout", "boom", "wijk", "beek", "sen"}},
        // scandinavian
        {{"Anders", "Erik", "Lars", "Magnus", "Nils", "Oskar", "Rasmus", "Sindre", "Jonas", "Mikkel", "Emil",
          "Viktor", "Jesper", "Mads", "Tobias", "Sondre", "Kasper", "Jonatan", "Filip", "Sebastian",
          "Aksel", "Elias", "Joakim", "Torbjørn", "Vidar", "Eirik", "Halvard", "Gustav", "Axel", "Linus",
          "Albin", "Frederik", "Asger", "Jannik", "Bjarki", "Hákon"},
         {"Berg", "Dal", "Lund", "Strand", "Holm", "Fjell", "Sand", "Vik", "Aas", "Nord", "Skog", "Ek", "Wall",
          "Sjö", "Hag", "Tor", "Ny", "Ros", "Bro", "Hell", "Lil", "Ste", "Mo", "Grø", "Ask"},
         {},
         0,
         {"gren", "qvist", "ström", "by", "stad", "heim", "land", "vold", "mark", "rud", "seth", "lie", "nes",
          "ås", "hus", "dahl", "vig", "sæter", "bakken", "lund"}},
        // southSlavic
        {{"Ante", "Ivan", "Josip", "Marko", "Mateo", "Nikola", "Dario", "Filip", "Domagoj", "Stipe", "Tomislav",
          "Vedran", "Dejan", "Milan", "Bojan", "Zoran", "Goran", "Srđan", "Jure", "Mislav", "Petar", "Toni",
          "Borna", "Lovro", "Roko", "Duje", "Nemanja", "Miloš", "Stefan", "Vladimir", "Aleksa", "Lazar",
          "Žan", "Jaka", "Edin", "Amir", "Haris", "Armin", "Stevan", "Uroš"},
         {"Bar", "Bel", "Brn", "Duj", "Gal", "Hor", "Jel", "Kral", "Lov", "Pav", "Rad", "Sel", "Tom", "Zel",
          "Bož", "Šim", "Mir", "Bab", "Ćor", "Drag", "Gol", "Ivk", "Knež", "Lep", "Mar", "Novak", "Ost", "Perk",
          "Ruž", "Stoj", "Šar", "Tuk", "Vran", "Žup", "Bud", "Cvit"},
         {"al", "an", "ov", "in"},
         10,
         {"ić", "ović", "ević", "ac", "inović", "ašević", "ek", "an", "ković", "ina", "ović", "ić"}},
        // polish
        {{"Jakub", "Kamil", "Mateusz", "Piotr", "Tomasz", "Krzysztof", "Bartosz", "Łukasz", "Michał", "Paweł",
          "Szymon", "Dawid", "Adrian", "Patryk", "Przemysław", "Rafał", "Sebastian", "Damian", "Karol",
          "Maciej", "Wiktor", "Igor", "Filip", "Hubert"},
         {"Bor", "Dąbr", "Gór", "Kal", "Kos", "Lis", "Mal", "Pał", "Rut", "Sob", "Wit", "Zaj", "Czer", "Jast",
          "Bron", "Chmiel", "Gaw", "Kur", "Mar", "Olsz", "Prze", "Stęp", "Wró", "Żuk"},
         {"ec", "an", "ol"},
         20,
         {"owski", "ewski", "czyk", "iak", "ka", "ecki", "arz", "ewicz", "uła", "ański", "ik", "owiak"}},
        // czech
        {{"Jakub", "Tomáš", "Ondřej", "Lukáš", "Petr", "Vojtěch", "Jan", "Adam", "Matěj", "Marek", "Michal",
          "Filip", "David", "Martin", "Jiří", "Radek", "Štěpán", "Dominik", "Libor", "Patrik"},
         {"Bart", "Dvoř", "Hol", "Kop", "Mar", "Proch", "Sed", "Svob", "Vrb", "Blaž", "Chal", "Jel", "Křem",
          "Lehk", "Piv", "Strak", "Tich", "Vav", "Zem", "Hrab", "Kub", "Novot"},
         {},
         0,
         {"ák", "ek", "ečka", "ický", "ínek", "oušek", "ánek", "ovský", "ka", "íř", "ota", "ál"}},
        // eastSlavic
        {{"Aleksandr", "Dmitri", "Sergei", "Artem", "Igor", "Maksim", "Roman", "Yuri", "Oleksandr", "Mykola",
          "Viktor", "Denis", "Anton", "Kirill", "Nikita", "Vladyslav", "Bohdan", "Taras", "Ilya", "Pavel",
          "Andrei", "Ruslan"},
         {"Bel", "Vol", "Gor", "Mor", "Sok", "Zhuk", "Kras", "Lub", "Ser", "Bor", "Dub", "Yer", "Kol", "Lys",
          "Nes", "Ost", "Plat", "Rom", "Stel", "Tkach", "Chern", "Hlib"},
         {"ar", "en", "ol", "ash"},
         25,
         {"ov", "ev", "in", "enko", "uk", "ychuk", "evsky", "ovich", "ets", "yak", "ilo", "ovets"}},
        // turkish
        {{"Emre", "Burak", "Mert", "Kerem", "Ozan", "Yusuf", "Onur", "Serkan", "Volkan", "Kaan", "Berk", "Efe",
          "Umut", "Barış", "Oğuz", "Doğan", "Furkan", "Halil", "İsmail", "Selim", "Tolga", "Uğur", "Yiğit",
          "Ahmet", "Mehmet", "Alper", "Eren", "Can"},
         {"Ak", "Bal", "Demir", "Kara", "Kay", "Öz", "Şah", "Yıl", "Ay", "Kılıç", "Tan", "Er", "Koç", "Sarı",
          "Tok", "Uz", "Yal", "Baş", "Çak", "Dur", "Gök", "Kurt", "Ors", "Tun"},
         {},
         0,
         {"dağ", "han", "oğlu", "soy", "taş", "kaya", "dem", "ay", "türk", "çelik", "men", "göz", "bey", "kan",
          "tekin", "yol", "gil", "doğan", "baş", "kurt"}},
        // greek
        {{"Giorgos", "Nikos", "Dimitris", "Kostas", "Vasilis", "Panagiotis", "Christos", "Thanasis", "Yiannis",
          "Michalis", "Lefteris", "Spyros", "Stavros", "Manolis", "Antonis", "Petros", "Alexandros", "Tasos"},
         {"Papa", "Kara", "Ale", "Mavro", "Stefa", "Theo", "Christo", "Dra", "Ele", "Lambro", "Mara", "Petro",
          "Stavro", "Tsa", "Vla", "Zerva", "Kosta", "Nikolo"},
         {},
         0,
         {"dopoulos", "giannis", "kis", "lidis", "rakis", "poulos", "nidis", "kos", "dakis", "glou", "tos",
          "pis"}},
        // anglophoneAfrican
        {{"Kwame", "Kofi", "Yaw", "Kwabena", "Emeka", "Chidi", "Obinna", "Tunde", "Segun", "Kelechi",
          "Chinedu", "Ifeanyi", "Kwesi", "Nana", "Ebuka", "Femi", "Gbenga", "Uche", "Osagie", "Tobi",
          "Kojo", "Kobby", "Ayo", "Dayo", "Ikenna", "Nnamdi"},
         {"Ade", "Oko", "Nwa", "Ola", "Eze", "Aku", "Bo", "Da", "Men", "Kuf", "Asa", "Ofo", "Ibe", "Ogu",
          "Ama", "Ose", "Ibi", "Ani", "Odu", "Effi"},
         {"ri", "ma", "ko", "lu"},
         25,
         {"bayo", "nkwo", "kwe", "yemi", "dike", "onu", "chukwu", "lowo", "mpong", "teng", "sah", "kye", "ntwi",
          "for", "woe", "gbemi", "mah", "sola"}},
        // francophoneAfrican
        {{"Ousmane", "Moussa", "Mamadou", "Ibrahima", "Abdoulaye", "Cheikh", "Babacar", "Sékou", "Lamine",
          "Seydou", "Issa", "Bakary", "Alassane", "Souleymane", "Modibo", "Boubacar", "Serge", "Franck",
          "Wilfried", "Jean-Eudes", "Arnaud", "Yannick", "Hervé", "Landry", "Fodé", "Mory", "Amadou",
          "Birame", "Pape", "Ismaël"},
         {"Dia", "Ko", "Sa", "Ba", "Ke", "Ndo", "Kou", "Si", "Bam", "Lom", "Fo", "Gna", "Mbo", "Nko", "Ta",
          "Zo", "Bi", "Dou", "Ya", "Ngu"},
         {"la", "ma", "ri"},
         25,
         {"mbaye", "katé", "nogo", "dio", "lané", "boré", "nyé", "kara", "yoko", "gana", "mbou", "ssé", "tongo",
          "wara", "kouma", "ndé", "bélé"}},
        // arabic
        {{"Youssef", "Hamza", "Karim", "Walid", "Nabil", "Sofiane", "Amine", "Bilal", "Rachid", "Tarek",
          "Omar", "Anis", "Zakaria", "Ilyes", "Mehdi", "Adel", "Saad", "Faisal", "Nasser", "Yassine", "Ayoub",
          "Marwan", "Hicham", "Nassim", "Ramy", "Ahmed", "Mostafa", "Sami", "Othmane", "Badr"},
         {"Bel", "Ham", "Ker", "Mez", "Tah", "Yaz", "Kad", "Had", "Chaf", "Djam", "Ghaz", "Khal", "Laz", "Moh",
          "Naj", "Rah", "Sah", "Zer", "Bouz", "Sel"},
         {"ar", "il"},
         10,
         {"ani", "idi", "ouni", "ache", "ouz", "iri", "oudi", "aoui", "ami", "ari", "ane", "ouli", "iche",
          "assi", "ir"}},
        // japanese
        {{"Haruto", "Ren", "Sota", "Yuto", "Kaito", "Riku", "Kenta", "Shota", "Kazuki", "Naoki", "Ryota",
          "Tsubasa", "Koji", "Yuma", "Hayato", "Daiki", "Shun", "Taiga", "Yusei", "Kosuke", "Ryusei", "Genki",
          "Tatsuya", "Masaki"},
         {"Taka", "Naka", "Yama", "Kawa", "Mori", "Hashi", "Ishi", "Fuji", "Matsu", "Hoshi", "Kita", "Nishi",
          "Aki", "Sugi", "Koba", "Hira", "Miya", "Shira", "Tani", "Ura"},
         {},
         0,
         {"mura", "shima", "moto", "no", "saki", "hara", "kawa", "zawa", "uchi", "gami", "yama", "bayashi",
          "guchi", "sawa", "numa"}},
        // korean (family names; the given name is built from two syllables)
        {{"Do", "Ha", "Tae", "Yeon", "Dong", "Eun", "Si", "Bo", "Ga", "Na", "Ye", "Chae"},
         {"Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang", "Lim", "Han", "Oh", "Seo",
          "Shin", "Kwon", "Ahn", "Song", "Jeon", "Hong", "Baek"},
         {},
         0,
         {"hyun", "joon", "woo", "gyu", "won", "hoon", "yul", "bin", "ho", "ryul", "seop", "geon"}},
    }};
    // The index is not checked against the 21 entries. A new style needs its own entry and a
    // larger array size, and its given, stems and endings must not be empty, because pick() cannot
    // draw from an empty list.
    return table[std::size_t(style)];
}

// The tables hold UTF-8 bytes, and the conversion comes before any joining or measuring. The
// length checks therefore count an accented letter such as "é" as one character, not as its two
// bytes.
QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Brazilian nicknames: invented stems with the usual endings.
const textList nickStems{"Ze", "Ta", "Di", "Gui", "Ri", "Va", "Bi", "Ca", "Lu", "Mi", "Ju", "Fe", "Ti", "Do",
                         "Pa", "Le", "Bru", "Cle", "Dede", "Tche"};
// With 20 stems and 13 endings there are at most 260 nicknames, few enough that repeats are likely
// in a large catalogue; make() draws again when it meets one. The longest has 4 + 6 = 10
// characters.
const textList nickEndings{"quinha", "vinho", "zão", "nildo", "lão", "tinho", "mito", "quito", "zinho", "lelo",
                           "cão", "dinho", "rico"};

} // namespace

// Takes exactly one pick from the style's list. candidate() never passes korean here, as that list
// holds single syllables.
QString nameMaker::givenName(nameStyle style, catalogueRandom &random) const
{
    return fromUtf8(random.pick(dataFor(style).given));
}

// Builds the surname from left to right: stem, perhaps a middle syllable, ending, and for two
// styles perhaps a prefix. Length is not checked here; candidate() and make() see to that.
QString nameMaker::surname(nameStyle style, catalogueRandom &random) const
{
    // A Korean stem is already a whole family name, so that style returns after one pick, with no
    // ending added.
    const styleData &data = dataFor(style);
    if (style == nameStyle::korean)
        return fromUtf8(random.pick(data.stems));
    // One draw per statement, so that the draws come in the same order with every compiler.
    QString text = fromUtf8(random.pick(data.stems));
    // The empty test comes first for two reasons: it keeps pick() away from an empty list, and it
    // spares styles without middles the chance draw. Giving such a style its first middle syllable
    // therefore also shifts all later draws.
    if (!data.middles.empty() && random.chance(data.middlePercent))
        text += fromUtf8(random.pick(data.middles));
    text += fromUtf8(random.pick(data.endings));
    // Only the two styles named here make a further draw, and the prefix becomes part of the
    // surname. It thus counts towards the length limits and stays when the given name is
    // shortened.
    switch (style) {
    case nameStyle::dutch:
        // The second chance is drawn only when the first fails. So 22 names in 100 get "van", 8%
        // of the other 78, about 6 in 100, get "de", and some 72 stay plain.
        if (random.chance(22))
            text = QStringLiteral("van ") + text;
        else if (random.chance(8))
            text = QStringLiteral("de ") + text;
        break;
    case nameStyle::arabic:
        // The space makes the prefix a separate word: "Ham" + "idi" becomes "El Hamidi" in 18
        // draws of 100.
        if (random.chance(18))
            text = QStringLiteral("El ") + text;
        break;
    default:
        break;
    }
    return text;
}

// Gives a single word that stands for the whole name, such as "Bru" + "nildo" = "Brunildo". The
// nickname lists belong to no table entry, so no style is passed.
QString nameMaker::nickname(catalogueRandom &random) const
{
    // One draw per statement: the order of the operands of + is not fixed by the language.
    const QString stem = fromUtf8(random.pick(nickStems));
    const QString ending = fromUtf8(random.pick(nickEndings));
    // Both draws are finished by now, so joining them here cannot affect their order.
    return stem + ending;
}

// Makes one proposal and does not look at m_used, so the same name can come back from two calls.
// The style of the surname decides which of the three forms is used.
QString nameMaker::candidate(nameStyle firstStyle, nameStyle lastStyle, catalogueRandom &random) const
{
    // firstStyle plays no part in this branch: a Korean surname always comes with a Korean given
    // name. The shortening further down is skipped too, as the longest result has 4 + 1 + 4 + 1 +
    // 4 = 14 characters.
    if (lastStyle == nameStyle::korean) {
        // Family name first, then the two syllables of the given name.
        const styleData &data = dataFor(nameStyle::korean);
        // Three separate statements fix the order of the draws: family, first syllable, second
        // syllable. "Baek", "Chae" and "gyu" give "Baek Chae-gyu". The lists allow 20 x 12 x 12 =
        // 2880 such names.
        const QString family = fromUtf8(random.pick(data.stems));
        const QString syllable1 = fromUtf8(random.pick(data.given));
        const QString syllable2 = fromUtf8(random.pick(data.endings));
        const QString given = syllable1 + QLatin1Char('-') + syllable2;
        return family + QLatin1Char(' ') + given;
    }
    // The style is tested first, so other styles make no chance draw here. The nickname replaces
    // both names, and firstStyle is then not used.
    if (lastStyle == nameStyle::brazilian && random.chance(22))
        return nickname(random);

    // Reached only when the surname is not Korean. A Korean first style would offer lone syllables
    // as given names, so the given name follows the surname's style instead.
    const nameStyle givenStyle = firstStyle == nameStyle::korean ? lastStyle : firstStyle;
    const QString first = givenName(givenStyle, random);
    const QString last = surname(lastStyle, random);
    // The full form is tried first and cut down in two steps, each only if the name is still too
    // long. No new draws are made for this, so shortening does not disturb the stream.
    QString full = first + QLatin1Char(' ') + last;
    // A name of 19 characters stays whole and one of 20 is shortened. "Maximiliano Montavero" has
    // 11 + 1 + 9 = 21 and becomes "M. Montavero" with 12.
    if (full.size() > 19)
        full = first.left(1) + QStringLiteral(". ") + last;
    // Last resort: the surname alone. It may itself be longer than maxLength, which is why make()
    // measures the result again.
    if (full.size() > maxLength)
        full = last;
    return full;
}

// The only method that changes m_used, and so the one to call for names that must differ. The set
// lives as long as the nameMaker: names are kept apart across all styles and calls that share the
// object, and the order of those calls affects who gets which name.
QString nameMaker::make(nameStyle firstStyle, nameStyle lastStyle, catalogueRandom &random)
{
    QString name;
    // The limit guarantees an end when a pair of styles has few free names left. Each rejected
    // attempt has used up draws, so earlier names influence the stream for later ones.
    for (int attempt = 0; attempt < 40; ++attempt) {
        name = candidate(firstStyle, lastStyle, random);
        // Both conditions must hold. The comparison is by exact text, so "M. Montavero" made from
        // two different given names counts as a repeat and is drawn again.
        if (name.size() <= maxLength && !m_used.contains(name))
            break;
    }
    // Also reached after 40 rejected attempts, with the last candidate in hand. That one is
    // returned although it may be a repeat or too long, so a caller gets a name in every case but
    // no absolute promise that it is unique.
    m_used.insert(name);
    return name;
}
