#pragma once
// One filter drop-down of the player search. It is either reset (the hint "ANY" shows, the
// caption and the clear button hide, option 0) or active (the caption with the chosen option and
// the clear button show). Option 0 is always "ANY".
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class searchFilter : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchFilter)
    QML_UNCREATABLE("made by the player search")
    Q_PROPERTY(QStringList options READ options NOTIFY optionsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    static inline const QString any = QStringLiteral("ANY");

    explicit searchFilter(QObject *parent = nullptr);

    [[nodiscard]] QStringList options() const { return m_options; }
    // New options ("ANY" first); the choice goes back to option 0.
    void setOptions(const QStringList &options);
    [[nodiscard]] int currentIndex() const { return m_index; }
    void setCurrentIndex(int index);
    [[nodiscard]] QString currentText() const { return m_options.value(m_index); }
    [[nodiscard]] bool active() const { return m_active; }
    // Selects the last option with that text; false (and nothing changes) when there is none.
    bool selectText(const QString &text);
    // Reset: option 0, hint shown.
    void reset();
    void activate();
    // After a choice: reset when the caption shows "ANY", active otherwise.
    void follow();

Q_SIGNALS:
    void optionsChanged();
    void currentChanged();
    void activeChanged();

private:
    void setActive(bool value);
    QStringList m_options{any};
    int m_index = 0;
    bool m_active = false;
};
