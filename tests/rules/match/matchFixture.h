#pragma once
// Two sides for the match tests, on the shipped formations, with names that tell every player
// apart in a commentary line. In a 4-4-2 (RB CB CB LB GK RM CM CM LM ST ST) the lines are
//   Zembra FC    defence Ash Bell Cole Dane Eve(keeper)  midfield Gale Hart  wings Finn Ives  attack Jude Kent
//   Vale Rovers  defence Lowe Moss Nash Oakes Pike       midfield Reed Shaw  wings Quinn Tate  attack Umar Vale
// with ids r1..r11 and r21..r31 in slot order.
#include "rules/match/matchCommentary.h"
#include "rules/match/matchSquad.h"
#include "rules/squad/formationTemplate.h"

#include <QStringList>
#include <QTest>

namespace matchFixture {

inline const QStringList team1Names = {"Ash", "Bell", "Cole", "Dane", "Eve", "Finn", "Gale", "Hart", "Ives", "Jude", "Kent"};
inline const QStringList team2Names = {"Lowe", "Moss", "Nash", "Oakes", "Pike", "Quinn", "Reed", "Shaw", "Tate", "Umar", "Vale"};

inline formationTemplate formation(const QString &name)
{
    QStringList errors;
    const auto f = formationTemplate::loadFormation(name, QStringLiteral(ZEMBRA_CONTENT_DIR), &errors);
    if (!f)
        qFatal("no formation %s: %s", qPrintable(name), qPrintable(errors.join("; ")));
    return *f;
}

// A template made in place from position codes (for shapes the shipped formations do not have).
inline formationTemplate shape(const QStringList &codes)
{
    formationTemplate f;
    for (int i = 0; i < codes.size(); ++i)
        f.playerSlots.append(formationSlot{codes.at(i) + "-" + QString::number(i), codes.at(i), 0.5, 0.5, false});
    return f;
}

inline QList<matchPlayer> players(const QStringList &names, int firstId)
{
    QList<matchPlayer> list;
    for (int i = 0; i < names.size(); ++i)
        list.append(matchPlayer{"r" + QString::number(firstId + i), names.at(i)});
    return list;
}

inline matchTeam team(const QString &name, int overall, const formationTemplate &f, const QStringList &names, int firstId)
{
    matchTeam t;
    t.name = name;
    t.chemistry = overall / 2;
    t.rating = overall - overall / 2;
    t.squad = matchSquad::sortPlayerList(f, players(names, firstId));
    return t;
}

inline matchTeam zembra(int overall = 160, const QString &formationName = "4-4-2")
{
    return team("Zembra FC", overall, formation(formationName), team1Names, 1);
}

inline matchTeam vale(int overall = 160, const QString &formationName = "4-4-2")
{
    return team("Vale Rovers", overall, formation(formationName), team2Names, 21);
}

inline QString h(const QString &name)
{
    return matchCommentary::highlight(name);
}

inline QStringList names(const QList<matchPlayer> &line)
{
    QStringList list;
    for (const matchPlayer &p : line)
        list.append(p.name);
    return list;
}

} // namespace matchFixture
