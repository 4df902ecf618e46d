#pragma once
// Names a player might type that break careless code: quotes, backslashes, "%", ":", "/", "../",
// emoji (joined sequences, flags), right-to-left text, control characters, text that looks like
// markup, statements, and far too much of it. What the screens must do with each: type it like a
// player, keep it exactly (or cut at the name limit without leaving half a character), show it as
// plain text inside the screen, and hand it over unchanged.
#include "rules/data/nameRules.h"
#include "rules/data/platform.h"
#include "rules/data/sqliteDb.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace hostileNames {

// The rows every name test runs: what the player types and what the game must keep.
inline void addRows()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const auto same = [](const char *label, const QString &text) { QTest::newRow(label) << text << text; };
    same("quotes", QStringLiteral("O'Brien's \"Bhoys\" '' \"\""));
    same("backslashes", QStringLiteral("C:\\new\\table \\\\ \\' \\\" \\0 \\n end\\"));
    same("percent and wildcards", QStringLiteral("100% %s %n %1 %% _x_ *"));
    same("colons that look like figures", QStringLiteral("Old:Boys:87:83"));
    same("slashes and a way up", QStringLiteral("../../saved19.db /etc/passwd ..\\x"));
    same("emoji, joined and flags",
         QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D"
                           "\xF0\x9F\x91\xA6 \xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88 "
                           "\xF0\x9F\x87\xAD\xF0\x9F\x87\xB7\xF0\x9F\x87\xA7\xF0\x9F\x87\xB7 FC"));
    same("arabic", QString::fromUtf8("\xD9\x86\xD8\xA7\xD8\xAF\xD9\x8A \xD8\xA7\xD9\x84\xD8\xB2\xD9\x85\xD8\xA7\xD9\x84"
                                     "\xD9\x83 1911"));
    same("hebrew among latin", QString::fromUtf8("\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99 Tel \xD7\x90\xD7\x91\xD7\x99\xD7\x91 FC"));
    same("control characters", QStringLiteral("Tab\there\u0007bell\u001b[31mred\u200fmark\u0001"));
    same("markup", QStringLiteral("<b>x</b> <color=red>red</color> <i>&amp;</i><br><img src=\"x\">"));
    same("a statement", QStringLiteral("x'); DROP TABLE savedPacks;--"));
    // pasted: the field keeps the first hundred and says so
    QString pasted;
    while (pasted.size() < 10000)
        pasted += QString::fromUtf8("Ab\xC3\xA7 9:x/ ");
    pasted.truncate(10000);
    QTest::newRow("10,000 characters") << pasted << pasted.left(nameRules::maxLength);
    // the limit falls inside a flag: none of it is kept rather than half of it
    const QString flagAtTheLimit = QString(nameRules::maxLength - 1, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x87\xAD\xF0\x9F\x87\xB7");
    QTest::newRow("a flag across the limit") << flagAtTheLimit << QString(nameRules::maxLength - 1, QLatin1Char('a'));
}

// Types into the field as a player does: taps it, then plain ASCII letters come as key presses
// and everything else as the keyboard's composed text (one character as the reader sees it at a
// time); a text longer than a few hundred characters comes as one paste.
[[nodiscard]] inline bool typeLikeAPlayer(screenHarness &game, const QString &fieldName, const QString &text)
{
    QQuickItem *field = game.item(fieldName);
    if (!field || !game.tap(fieldName))
        return false;
    if (!QTest::qWaitFor([&] { return field->hasActiveFocus(); }, testTimeout::ms(5000)))
        return false;
    QWindow *window = game.window();
    const auto compose = [&](const QString &piece) {
        QInputMethodEvent event;
        event.setCommitString(piece);
        QCoreApplication::sendEvent(window, &event);
    };
    if (text.size() > 300) {
        compose(text);
        return true;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        const QString piece = text.mid(start, end - start);
        start = end;
        const QChar c = piece.at(0);
        if (piece.size() == 1 && c.unicode() > 32 && c.unicode() < 127)
            QTest::keyClick(window, char(c.unicode()));
        else if (piece == QLatin1String(" "))
            QTest::keyClick(window, Qt::Key_Space, Qt::NoModifier);
        else
            compose(piece);
    }
    return true;
}

// Empties a field the way a player does: select all, delete.
inline void clearField(screenHarness &game)
{
    QTest::keyClick(game.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(game.window(), Qt::Key_Delete);
}

// Whether a text item reads its text as markup.
[[nodiscard]] inline bool showsMarkup(const QQuickItem *item)
{
    enum { plain = 0, rich = 1, automatic = 2, markdown = 3, styled = 4 };
    const int format = item->property("textFormat").toInt();
    return format == rich || format == styled || format == markdown
        || (format == automatic && Qt::mightBeRichText(item->property("text").toString()));
}

// Markup shows every run of white space (tabs and line breaks too) as one blank.
inline QString asMarkupShowsIt(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[ \\t\\r\\n]+")), QStringLiteral(" "));
}

// What the reader sees of a text item: its text as it is when shown as plain text, the text of
// the document it makes when shown as markup; invisible joiners the game adds are left out.
inline QString shownText(const QQuickItem *item)
{
    if (!item)
        return QStringLiteral("<no item>");
    const QString text = item->property("text").toString();
    enum { plain = 0, rich = 1, automatic = 2, markdown = 3, styled = 4 };
    const int format = item->property("textFormat").toInt();
    QString seen = text;
    if (format == rich || format == styled || (format == automatic && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        seen = document.toPlainText();
    } else if (format == markdown) {
        QTextDocument document;
        document.setMarkdown(text);
        seen = document.toPlainText();
    }
    seen.remove(QChar(0x2060));
    return seen;
}

// The item stands inside the window and its text does not run past its own edges: a text too
// long for it is cut short (elided) or fitted, never drawn beyond.
[[nodiscard]] inline bool staysInside(screenHarness &game, const QQuickItem *item, QString *why)
{
    const QRectF stage(0, 0, game.window()->width(), game.window()->height());
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!stage.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect)) {
        *why = QStringLiteral("%1 at (%2,%3 %4x%5) leaves the window")
                   .arg(item->objectName())
                   .arg(rect.x())
                   .arg(rect.y())
                   .arg(rect.width())
                   .arg(rect.height());
        return false;
    }
    const double contentWidth = item->property("contentWidth").toDouble();
    const double contentHeight = item->property("contentHeight").toDouble();
    if (contentWidth > item->width() + 1 || contentHeight > item->height() + 1) {
        *why = QStringLiteral("%1 draws %2x%3 into %4x%5")
                   .arg(item->objectName())
                   .arg(contentWidth)
                   .arg(contentHeight)
                   .arg(item->width())
                   .arg(item->height());
        return false;
    }
    return true;
}

// The name is on screen as the reader sees it and stays inside; a long one is cut short.
[[nodiscard]] inline bool showsName(screenHarness &game, const QQuickItem *item, const QString &name, QString *why)
{
    if (!item) {
        *why = QStringLiteral("no label");
        return false;
    }
    const QString seen = shownText(item);
    const bool found = showsMarkup(item) ? asMarkupShowsIt(seen).contains(asMarkupShowsIt(name)) : seen.contains(name);
    if (!found) {
        *why = QStringLiteral("%1 shows \"%2\"").arg(item->objectName(), seen.left(200));
        return false;
    }
    return staysInside(game, item, why);
}

// Every file under the player's folder, by its path inside it (the journal SQLite keeps while a
// statement runs left out).
inline QSet<QString> userFiles()
{
    QSet<QString> files;
    const QDir root(platform::userDataDir());
    QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = root.relativeFilePath(it.next());
        if (!path.endsWith(QLatin1String("-journal")) && !path.endsWith(QLatin1String("-wal"))
            && !path.endsWith(QLatin1String("-shm")))
            files.insert(path);
    }
    return files;
}

// One text column of saved19.db for a statement with bound values, read straight from the file.
inline QStringList savedColumn(const QString &sql, const QStringList &values = {})
{
    sqlConnection raw(platform::userFile(QStringLiteral("saved19.db")), sqlConnection::mode::readOnly);
    sqlStatement s(raw, sql);
    for (int i = 0; i < values.size(); ++i)
        s.bind(i + 1, values[i]);
    QStringList out;
    while (s.step())
        out << s.text(0);
    return out;
}

// The stored setting as its bytes came back from the file.
inline QString storedSetting(const QString &key)
{
    return savedColumn(QStringLiteral("SELECT value FROM settings WHERE key = ?"), {key}).value(0);
}

// Every table of saved19.db is still there and the file is whole.
[[nodiscard]] inline bool savedFileWhole()
{
    const QStringList tables = savedColumn(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"));
    for (const char *t : {"savedPlayers", "savedPacks", "savedSquads", "savedSBC", "settings", "pendingPacks"})
        if (!tables.contains(QLatin1String(t)))
            return false;
    return savedColumn(QStringLiteral("PRAGMA integrity_check")) == QStringList{QStringLiteral("ok")};
}

// A name as a failure message can print it: short, its controls visible.
inline QByteArray printable(const QString &name)
{
    QString out;
    for (const QChar c : name.left(60))
        out += c.unicode() < 32 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return (name.size() > 60 ? out + QStringLiteral("...") : out).toUtf8();
}

} // namespace hostileNames
