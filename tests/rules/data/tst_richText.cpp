/*
 * Checks the conversion of colour-tagged text into HTML and into bare text. A tag counts as markup
 * when its colour is well formed, and everything else is carried over as ordinary text. Both
 * conversions must agree on which tags are real, but only the HTML one escapes characters and
 * replaces line breaks.
 */
#include "rules/data/richText.h"

#include <QTest>

class tst_richText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toHtml_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("html");
        QTest::newRow("count") << "x<color=yellow>2</color>" << "x<font color=\"yellow\">2</font>";
        QTest::newRow("unlimited") << "<color=yellow>∞</color>" << "<font color=\"yellow\">∞</font>";
        QTest::newRow("plain") << "Pack saved!" << "Pack saved!";
        // Green and red are swapped for fixed hex shades, and so is blue in the nested case, while
        // yellow keeps its name.
        QTest::newRow("two colours") << "<color=green>85</color> / <color=red>40</color>"
                                     << "<font color=\"#3fd07f\">85</font> / <font color=\"#ff6b7d\">40</font>";
        // The alpha digits are dropped: eight digits keep the first six, four keep the first
        // three.
        QTest::newRow("hex with alpha") << "<color=#ffff00ff>GOLD</color>" << "<font color=\"#ffff00\">GOLD</font>";
        QTest::newRow("short hex") << "<color=#0F0>ok</color>" << "<font color=\"#0f0\">ok</font>";
        QTest::newRow("short hex with alpha") << "<color=#0f08>ok</color>" << "<font color=\"#0f0\">ok</font>";
        QTest::newRow("upper case tag") << "<COLOR=Yellow>3</COLOR>" << "<font color=\"yellow\">3</font>";
        QTest::newRow("quoted value") << "<color=\"yellow\">3</color>" << "<font color=\"yellow\">3</font>";
        QTest::newRow("nested") << "<color=red>a<color=blue>b</color>c</color>"
                                << "<font color=\"#ff6b7d\">a<font color=\"#7fb2ff\">b</font>c</font>";
        // A tag still open at the end is closed, so the output stays balanced.
        QTest::newRow("left open") << "<color=red>7" << "<font color=\"#ff6b7d\">7</font>";
        QTest::newRow("stray close") << "7</color>" << "7&lt;/color&gt;";
        QTest::newRow("line break") << "two\nlines" << "two<br>lines";
        // text around the tags never becomes markup
        QTest::newRow("html in text") << "<b>Zembra & Co</b> <color=yellow>x</color>"
                                      << "&lt;b&gt;Zembra &amp; Co&lt;/b&gt; <font color=\"yellow\">x</font>";
        // The quote makes the colour invalid, so the opening tag becomes escaped text. Its closing
        // tag then has nothing to close and is escaped too.
        QTest::newRow("html in colour") << "<color=red\" onclick=\"x>hi</color>"
                                        << "&lt;color=red&quot; onclick=&quot;x&gt;hi&lt;/color&gt;";
        QTest::newRow("bad hex") << "<color=#12345>hi</color>" << "&lt;color=#12345&gt;hi&lt;/color&gt;";
        QTest::newRow("empty colour") << "<color=>hi</color>" << "&lt;color=&gt;hi&lt;/color&gt;";
        QTest::newRow("no closing bracket") << "<color=red" << "&lt;color=red";
        QTest::newRow("empty") << "" << "";
    }
    void toHtml()
    {
        QFETCH(QString, markup);
        QFETCH(QString, html);
        QCOMPARE(richText::toHtml(markup), html);
    }

    // Accepted tags vanish, rejected or stray ones stay as typed. Nothing is escaped, since the
    // result is not HTML.
    void plainText_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("plain");
        QTest::newRow("count") << "x<color=yellow>2</color>" << "x2";
        QTest::newRow("stray close") << "a</color>" << "a</color>";
        QTest::newRow("bad tag kept") << "<color=#12>a</color>" << "<color=#12>a</color>";
        QTest::newRow("line break kept") << "a\nb" << "a\nb";
    }
    void plainText()
    {
        QFETCH(QString, markup);
        QFETCH(QString, plain);
        QCOMPARE(richText::plainText(markup), plain);
    }
};

QTEST_GUILESS_MAIN(tst_richText)
#include "tst_richText.moc"
