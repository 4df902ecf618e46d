/*
 * A drawn flag that starts true, goes false on the first awaitFrame call only, and returns to true
 * at frameDrawn.
 */
#include "ui/firstFrame.h"

firstFrame *firstFrame::instance()
{
    static firstFrame *object = new firstFrame;
    return object;
}

firstFrame *firstFrame::create(QQmlEngine *, QJSEngine *)
{
    // C++ ownership keeps the engine from deleting the shared object.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void firstFrame::awaitFrame()
{
    if (m_awaited)
        return;
    m_awaited = true;
    m_drawn = false;
    Q_EMIT drawnChanged();
}

void firstFrame::frameDrawn()
{
    if (m_drawn)
        return;
    m_drawn = true;
    Q_EMIT drawnChanged();
}
