#pragma once
// What a screen reader hears of a screen's controls: every item the keyboard can reach carries a
// name (its Accessible.name, or the caption of a button, field or drop-down that has no other), and
// a test can find a control by that name as a screen reader user would.
#include <QAccessible>
#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace accessibleControls {

// The name a screen reader reads for the item ("" when it has none).
inline QString nameOf(QQuickItem *item)
{
    if (!item)
        return QString();
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item)) {
        const QString name = iface->text(QAccessible::Name);
        if (!name.trimmed().isEmpty())
            return name;
    }
    // Qt Quick Controls name themselves after their caption once a screen reader is listening
    for (const char *caption : {"text", "displayText", "placeholderText"}) {
        const QString text = item->property(caption).toString();
        if (!text.trimmed().isEmpty() && (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox")
                                          || item->inherits("QQuickTextField")))
            return text;
    }
    return QString();
}

inline bool shown(const QQuickItem *item)
{
    for (const QQuickItem *at = item; at; at = at->parentItem())
        if (!at->isVisible() || at->opacity() == 0.0)
            return false;
    return item->width() > 0 && item->height() > 0;
}

// Every control the keyboard can reach under root (shown, enabled, a Tab stop).
inline QList<QQuickItem *> controls(QQuickItem *root)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    if (root->activeFocusOnTab() && root->isEnabled() && shown(root))
        found << root;
    for (QQuickItem *child : root->childItems())
        found << controls(child);
    return found;
}

// The controls under root that a screen reader could not name, described for a failure message.
inline QStringList unnamed(QQuickItem *root)
{
    QStringList missing;
    for (QQuickItem *item : controls(root))
        if (nameOf(item).isEmpty())
            missing << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(item->metaObject()->className()), item->objectName());
    return missing;
}

// The first control under root with that name, or null.
inline QQuickItem *named(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : controls(root))
        if (nameOf(item) == name)
            return item;
    return nullptr;
}

} // namespace accessibleControls
