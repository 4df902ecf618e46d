/*
 * Turns a requested name into its canonical spelling, checks that the screen's QML file is in the
 * resources and publishes its URL with screenChanged. switchTo only notes the target and leaves
 * the change to switchNow on a later turn of the event loop. Beside the screen it keeps a stack of
 * layers and one overlay, which back, topLayer and covered consult. Both are held through
 * QPointer, so a destroyed layer turns null instead of dangling.
 */
#include "ui/screenSwitcher.h"

#include "rules/data/devLog.h"

#include <QFile>
#include <QQuickItem>
#include <QTimer>

screenSwitcher::screenSwitcher(QObject *parent) : QObject(parent) {}

screenSwitcher *screenSwitcher::instance()
{
    static screenSwitcher *switcher = new screenSwitcher;
    return switcher;
}

screenSwitcher *screenSwitcher::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the object it gets from create and could delete it,
    // while instance() goes on handing out the same pointer.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

const QStringList &screenSwitcher::screenNames()
{
    static const QStringList names{
        QStringLiteral("StartScene"),   QStringLiteral("SelectPack"),      QStringLiteral("PackOpener"),
        QStringLiteral("ShowPlayers"),  QStringLiteral("MyClub"),          QStringLiteral("ShowPacks"),
        QStringLiteral("LoadSavedPack"), QStringLiteral("MyPlayers"),      QStringLiteral("ShowMyPlayers"),
        QStringLiteral("SquadBuilderMain"), QStringLiteral("CreateSquad"), QStringLiteral("SelectSBC"),
        QStringLiteral("SBC"),          QStringLiteral("PreMatch"),        QStringLiteral("Match"),
    };
    return names;
}

QString screenSwitcher::canonicalName(const QString &name)
{
    // Surrounding blanks are ignored too, so " sbc " gives "SBC". An unknown name gives an empty
    // string, which hasScreen relies on.
    for (const QString &known : screenNames())
        if (known.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return known;
    return QString();
}

QUrl screenSwitcher::screenUrl(const QString &canonical)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Zembra/%1.qml").arg(canonical));
}

bool screenSwitcher::hasScreen(const QString &name) const
{
    const QString canonical = canonicalName(name);
    // Being listed in screenNames is not enough: the file must be in the resources. QFile wants
    // the ":/" form of the path that screenUrl writes as "qrc:/".
    return !canonical.isEmpty() && QFile::exists(QStringLiteral(":/qt/qml/Zembra/%1.qml").arg(canonical));
}

bool screenSwitcher::switchTo(const QString &name)
{
    if (!hasScreen(name)) {
        qCWarning(lcShell) << "no screen named" << name;
        return false;
    }
    // A target already pending means a timer is already queued, so a second request only replaces
    // the name: switchTo("SBC") followed at once by switchTo("Match") opens Match alone.
    const bool scheduled = !m_pending.isEmpty();
    m_pending = canonicalName(name);
    if (!scheduled)
        QTimer::singleShot(0, this, [this] {
            const QString target = m_pending;
            m_pending.clear();
            // Empty when switchNow ran before the timer fired, since it clears m_pending; the
            // earlier request is then dropped.
            if (!target.isEmpty())
                switchNow(target);
        });
    return true;
}

bool screenSwitcher::switchNow(const QString &name)
{
    if (!hasScreen(name)) {
        qCWarning(lcShell) << "no screen named" << name;
        return false;
    }
    m_pending.clear();
    // The layers are emptied before screenChanged, so its handlers no longer find those of the old
    // screen. The overlay is left as it is.
    const bool hadLayers = !m_onTop.isEmpty();
    m_onTop.clear(); // the old screen goes, and all that was open on it
    m_current = canonicalName(name);
    m_source = screenUrl(m_current);
    ++m_switches; // the window rebuilds the screen on every switch, even to the open one
    qCDebug(lcShell) << "screen" << m_current;
    Q_EMIT screenChanged();
    if (hadLayers) {
        ++m_layerRevision;
        Q_EMIT layersChanged();
    }
    return true;
}

void screenSwitcher::back()
{
    // A layer destroyed without calling setOnTop(false) leaves a null entry; dropping those first
    // makes last() a living layer.
    m_onTop.removeIf([](const QPointer<QObject> &p) { return p.isNull(); });
    if (!m_onTop.isEmpty()) {
        Q_EMIT backOnTop(m_onTop.last());
        return;
    }
    Q_EMIT backPressed();
}

void screenSwitcher::setOnTop(QObject *layer, bool onTop)
{
    if (!layer)
        return;
    const qsizetype before = m_onTop.size();
    // Taking the layer out before appending it keeps it listed once and moves a layer that is
    // shown again to the top.
    m_onTop.removeIf([layer](const QPointer<QObject> &p) { return p.isNull() || p.data() == layer; });
    if (onTop)
        m_onTop.append(layer);
    // Hiding a layer that was not listed changes nothing and stays silent, unless dead entries
    // were dropped on the way.
    if (onTop || m_onTop.size() != before) {
        ++m_layerRevision;
        Q_EMIT layersChanged();
    }
}

void screenSwitcher::setOverlay(QObject *overlay, bool shown)
{
    // Showing the current overlay again does nothing, and a hide counts only from the overlay that
    // is up, so a late hide from a replaced one cannot remove its successor.
    if (!overlay || (shown ? m_overlay == overlay : m_overlay != overlay))
        return;
    m_overlay = shown ? overlay : nullptr;
    ++m_layerRevision;
    Q_EMIT layersChanged();
}

bool screenSwitcher::covered(QQuickItem *item) const
{
    QObject *top = topLayer();
    // an item still being made is in no scene yet: it is asked again once it is in a window
    if (!top || !item || !item->window())
        return false;
    // Climbs the visual parents; meeting the top layer, or starting at it, means the item is
    // inside and stays reachable.
    for (const QQuickItem *at = item; at; at = at->parentItem())
        if (at == top)
            return false;
    return true;
}

QObject *screenSwitcher::topLayer() const
{
    if (m_overlay)
        return m_overlay.data();
    const QList<QObject *> layers = layersOnTop();
    return layers.isEmpty() ? nullptr : layers.first();
}

QList<QObject *> screenSwitcher::layersOnTop() const
{
    QList<QObject *> layers;
    if (m_overlay)
        layers << m_overlay.data();
    // m_onTop runs from oldest to newest, so it is read backwards to put the layer shown last
    // first, after the overlay.
    for (auto it = m_onTop.crbegin(); it != m_onTop.crend(); ++it)
        if (*it)
            layers << it->data();
    return layers;
}
