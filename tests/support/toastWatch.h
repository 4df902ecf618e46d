#pragma once
// Watches the window's toast as the player sees it: every time the notice box comes on screen,
// the text it carries, whether it reached full opacity, and whether its text changed while it was
// on screen. Fed by the real items' property changes, so nothing is missed between two frames.
#include "screenTest.h"

#include <QMetaProperty>
#include <algorithm>
#include <QObject>
#include <QQuickItem>
#include <QStringList>

class toastWatch : public QObject
{
    Q_OBJECT

public:
    struct appearance
    {
        QString text;
        int fullTimes = 0; // times it reached opacity 1 while on screen (again after a fade began)
    };

    explicit toastWatch(screenHarness &game) : m_box(game.item("toastBox")), m_text(game.item("toastText"))
    {
        if (!found())
            return;
        connect(m_box, &QQuickItem::opacityChanged, this, &toastWatch::sample);
        connect(m_box, &QQuickItem::visibleChanged, this, &toastWatch::sample);
        const QMetaObject *meta = m_text->metaObject();
        const QMetaProperty text = meta->property(meta->indexOfProperty("text"));
        connect(m_text, text.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("sample()")));
        sample();
    }

    [[nodiscard]] bool found() const { return m_box && m_text; }
    [[nodiscard]] bool onScreen() const { return m_box->isVisible() && m_box->opacity() > 0; }
    [[nodiscard]] const QList<appearance> &seen() const { return m_seen; }
    [[nodiscard]] QStringList texts() const
    {
        QStringList out;
        for (const appearance &a : m_seen)
            out << a.text;
        return out;
    }
    // Every appearance reached full opacity.
    [[nodiscard]] bool allFull() const
    {
        return std::all_of(m_seen.begin(), m_seen.end(), [](const appearance &a) { return a.fullTimes > 0; });
    }
    // A text changed while the box was on screen: a notice cut short by the next one.
    [[nodiscard]] bool cut() const { return m_cut; }
    // Starts over: only what comes on screen from now counts.
    void forget()
    {
        m_seen.clear();
        m_open = false;
        m_wasFull = false;
        m_cut = false;
        sample();
    }
    [[nodiscard]] QString describe() const
    {
        QStringList parts;
        for (const appearance &a : m_seen)
            parts << QStringLiteral("\"%1\" (full %2x)").arg(a.text).arg(a.fullTimes);
        return QStringLiteral("seen: ") + parts.join(QStringLiteral(", ")) + (m_cut ? QStringLiteral(", one cut short") : QString());
    }

private Q_SLOTS:
    void sample()
    {
        if (!onScreen()) {
            m_open = false;
            m_wasFull = false;
            return;
        }
        const QString text = m_text->property("text").toString();
        if (!m_open) {
            m_seen << appearance{text};
            m_open = true;
        } else if (m_seen.last().text != text) {
            m_cut = true;
            m_seen << appearance{text};
            m_wasFull = false;
        }
        const bool full = m_box->opacity() >= 1.0;
        if (full && !m_wasFull)
            ++m_seen.last().fullTimes;
        m_wasFull = full;
    }

private:
    QQuickItem *m_box = nullptr;
    QQuickItem *m_text = nullptr;
    QList<appearance> m_seen;
    bool m_open = false;
    bool m_wasFull = false;
    bool m_cut = false;
};
