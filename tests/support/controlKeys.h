#pragma once
// The table of a screen folder's "every control by keys" test: each control with the screen it
// stands on, the key that presses it and where that leads (a screen, or the dialog or list that
// opens), in an upright window and in a landscape one. The test opens the screen in the row's
// window, Tabs to the control, checks its ring and name, presses the key and waits for leadsTo.
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QTest>

namespace controlKeys {

struct control
{
    const char *name;
    const char *screen;
    const char *control;
    int press;
    const char *leadsTo;   // upper case first: a screen; otherwise what opens
};

// The columns screen, control, press, leadsTo and window, and one row per control and shape
// ("<name>, upright" at 540x960, then "<name>, landscape" at the given size), shape by shape.
inline void addRows(const QList<control> &controls, QSize landscape)
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("press");
    QTest::addColumn<QString>("leadsTo");
    QTest::addColumn<QSize>("window");
    const QList<QPair<QString, QSize>> shapes{{"upright", QSize(540, 960)}, {"landscape", landscape}};
    for (const auto &[shape, size] : shapes)
        for (const control &c : controls)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.name), shape)))
                << QString::fromLatin1(c.screen) << QString::fromLatin1(c.control) << c.press
                << QString::fromLatin1(c.leadsTo) << size;
}

} // namespace controlKeys
