/*
 * Takes over Qt's message handler for the object's lifetime and keeps the messages of one category
 * in arrival order, for tests to query. Other categories go on to the handler that was there
 * before. The handler finds its object through one shared pointer, so one capture at a time can
 * collect.
 */
#pragma once
// Collects what the game writes on one developer log category while it lives (every level).
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

class logCapture
{
public:
    struct line
    {
        QtMsgType type;
        QString text;
    };

    explicit logCapture(const char *category) : m_category(category)
    {
        current() = this;
        // For "game" this enables "game" and names such as "game.net" at every level.
        QLoggingCategory::setFilterRules(QStringLiteral("%1.*=true\n%1=true").arg(QString::fromLatin1(category)));
        m_previous = qInstallMessageHandler(&logCapture::handler);
    }
    ~logCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    logCapture(const logCapture &) = delete;
    logCapture &operator=(const logCapture &) = delete;

    [[nodiscard]] QStringList texts() const
    {
        QStringList out;
        for (const line &l : m_lines)
            out << l.text;
        return out;
    }
    [[nodiscard]] const QList<line> &lines() const { return m_lines; }
    [[nodiscard]] bool has(const QString &text, QtMsgType type) const
    {
        for (const line &l : m_lines)
            if (l.text == text && l.type == type)
                return true;
        return false;
    }
    [[nodiscard]] int count(const QString &text) const { return int(texts().count(text)); }
    void clear() { m_lines.clear(); }

private:
    static logCapture *&current()
    {
        static logCapture *capture = nullptr;
        return capture;
    }
    // Static because Qt takes a plain function pointer; current() leads back to the object.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        logCapture *self = current();
        // The name must match exactly: with "game" captured, "game.net" is passed on, not kept.
        if (self && context.category && QString::fromLatin1(context.category) == QString::fromLatin1(self->m_category))
            self->m_lines << line{type, message};
        else if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    // Not copied, so the string must outlive the capture.
    const char *m_category;
    QtMessageHandler m_previous = nullptr;
    QList<line> m_lines;
};
