#pragma once
// Whether the player goes by keyboard: true from a key that moves the focus or presses what has it
// (Tab, the arrows, Enter, Space), false again at the next tap or click. A tile's focus ring shows
// only while it is true, so a tap that opens a dialog rings nothing in it.
#include <QObject>
#include <QQmlEngine>

class inputMode : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(InputMode)
    QML_SINGLETON
    Q_PROPERTY(bool keyboard READ keyboard WRITE setKeyboard NOTIFY keyboardChanged)

public:
    static inputMode *instance();
    static inputMode *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool keyboard() const { return m_keyboard; }
    void setKeyboard(bool keyboard);

Q_SIGNALS:
    void keyboardChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit inputMode(QObject *parent = nullptr);
    bool m_keyboard = false;
};
