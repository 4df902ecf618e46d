#include "ui/inputMode.h"

#include <QGuiApplication>
#include <QKeyEvent>

inputMode::inputMode(QObject *parent) : QObject(parent)
{
    if (qApp)
        qApp->installEventFilter(this);
}

inputMode *inputMode::instance()
{
    static inputMode *mode = new inputMode;
    return mode;
}

inputMode *inputMode::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void inputMode::setKeyboard(bool keyboard)
{
    if (keyboard == m_keyboard)
        return;
    m_keyboard = keyboard;
    Q_EMIT keyboardChanged();
}

bool inputMode::eventFilter(QObject *watched, QEvent *event)
{
    // the application sees each event once for every object on its way: only the window's count
    if (watched->isWindowType()) {
        switch (event->type()) {
        // a key that is a shortcut (Tab is one: the window's keyboard takes it) comes as an override first
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space: setKeyboard(true); break;
            default: break;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: setKeyboard(false); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}
