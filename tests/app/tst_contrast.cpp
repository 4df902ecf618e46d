// Text the player reads stands out from what is behind it: every text colour of the theme on
// every plate it is shown on, and the colours the game's texts name in their markup, reach a
// contrast ratio of 4.5:1 at least (relative luminance as the web's accessibility guidelines
// define it).
#include "rules/data/richText.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <cmath>
#include <memory>

namespace {
double luminance(const QColor &c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

class tst_contrast : public QObject
{
    Q_OBJECT
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_holder;
    QObject *m_theme = nullptr;

    QColor theme(const char *name) const { return m_theme->property(name).value<QColor>(); }

private Q_SLOTS:
    void cleanupTestCase() { m_holder.reset(); }

    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent holder(&m_engine);
        holder.setData("import QtQuick\nimport Zembra\nQtObject { property QtObject theme: Theme }", QUrl());
        m_holder.reset(holder.create());
        QVERIFY2(m_holder, qPrintable(holder.errorString()));
        m_theme = m_holder->property("theme").value<QObject *>();
        QVERIFY(m_theme);
        // the test reads real colours: an unknown name would give an invalid one
        QVERIFY(theme("text").isValid() && theme("night").isValid());
    }

    void themeTextOnItsPlates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plate");
        // labels and body text on the screens' backgrounds and panels
        for (const char *text : {"text", "textDim", "gold", "accent", "warning"})
            for (const char *plate : {"night", "deep", "panel"})
                QTest::addRow("%s on %s", text, plate) << text << plate;
        // a highlighted list row, the pitch, a gold button's label, the focus ring's white on the dark
        QTest::newRow("text on panelEdge") << "text" << "panelEdge";
        QTest::newRow("gold on panelEdge") << "gold" << "panelEdge";
        QTest::newRow("text on pitch") << "text" << "pitch";
        QTest::newRow("text on pitchDark") << "text" << "pitchDark";
        QTest::newRow("night on gold") << "night" << "gold";
        QTest::newRow("focus ring on night") << "focusRing" << "night";
        QTest::newRow("focus ring on panel") << "focusRing" << "panel";
    }
    void themeTextOnItsPlates()
    {
        QFETCH(QString, text);
        QFETCH(QString, plate);
        const double ratio = contrast(theme(text.toLatin1()), theme(plate.toLatin1()));
        QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 on %2: %3:1").arg(text, plate).arg(ratio, 0, 'f', 2)));
    }

    void whiteOnTheRedBadges()
    {
        // "NEW" and the pack counts are white on the theme's red
        const double ratio = contrast(Qt::white, theme("danger"));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    void markupColoursOnThePlates_data()
    {
        QTest::addColumn<QString>("markup");
        // the colours the game's texts name (objectives, rewards, gifts, commentary)
        for (const char *colour : {"green", "red", "yellow", "orange", "blue", "#ffff00ff"})
            for (const char *plate : {"night", "deep", "panel"})
                QTest::addRow("%s on %s", colour, plate) << QString::fromLatin1(colour) + ':' + plate;
    }
    void markupColoursOnThePlates()
    {
        QFETCH(QString, markup);
        const QString colour = markup.section(':', 0, 0), plate = markup.section(':', 1);
        const QColor shown(richText::htmlColor(colour));
        QVERIFY2(shown.isValid(), qPrintable(colour));
        const double ratio = contrast(shown, theme(plate.toLatin1()));
        QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 (%2) on %3: %4:1").arg(colour, shown.name(), plate).arg(ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(tst_contrast)
#include "tst_contrast.moc"
