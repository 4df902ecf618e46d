#pragma once
// Whether the window has drawn its first frame. What nobody sees at the start (a dialog that opens
// on a tap, the full-screen advertisement) is made once it has, so the first frame comes sooner.
// The game's start says when it waits for that frame; with no start waiting (a window made
// otherwise) the frame counts as drawn. Only the run's first window waits: once drawn, it stays so.
#include <QObject>
#include <QQmlEngine>

class firstFrame : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FirstFrame)
    QML_SINGLETON
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

public:
    static firstFrame *instance();
    static firstFrame *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool drawn() const { return m_drawn; }
    // The start is about to make the run's first window and waits for its first frame (a later
    // window does not wait).
    void awaitFrame();
    // The frame is on screen (or the window could not be made).
    void frameDrawn();

Q_SIGNALS:
    void drawnChanged();

private:
    explicit firstFrame(QObject *parent = nullptr) : QObject(parent) {}
    bool m_drawn = true;
    bool m_awaited = false;
};
