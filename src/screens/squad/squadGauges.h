#pragma once
// The rating and chemistry gauges of a squad on screen, as the editor and the match preparation
// show them: each figure with its bar colour (CSS value) and how far its bar is filled, by the
// squad rules. A screen's controller puts the figures on the gauges; the screen binds to rating,
// ratingColour, ratingFill, chemistry, chemistryColour and chemistryFill.
#include <QColor>
#include <QObject>
#include <QQmlEngine>

class squadGauges : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(int rating READ rating NOTIFY ratingChanged)
    Q_PROPERTY(QColor ratingColour READ ratingColour NOTIFY ratingChanged)
    Q_PROPERTY(double ratingFill READ ratingFill NOTIFY ratingChanged)
    Q_PROPERTY(int chemistry READ chemistry NOTIFY chemistryChanged)
    Q_PROPERTY(QColor chemistryColour READ chemistryColour NOTIFY chemistryChanged)
    Q_PROPERTY(double chemistryFill READ chemistryFill NOTIFY chemistryChanged)

public:
    [[nodiscard]] int rating() const { return m_rating; }
    [[nodiscard]] QColor ratingColour() const;
    [[nodiscard]] double ratingFill() const;
    [[nodiscard]] int chemistry() const { return m_chemistry; }
    [[nodiscard]] QColor chemistryColour() const;
    [[nodiscard]] double chemistryFill() const;

Q_SIGNALS:
    void ratingChanged();
    void chemistryChanged();

protected:
    explicit squadGauges(QObject *parent = nullptr);

    // Puts a figure on its gauge; the gauge tells its screen only when the figure changed.
    void putRating(int value);
    void putChemistry(int value);

private:
    int m_rating = 0;
    int m_chemistry = 0;
};
