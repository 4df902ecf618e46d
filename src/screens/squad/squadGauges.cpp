/*
 * Holds a rating and a chemistry figure and works out bar colour and fill through squadRules at
 * each read, so no derived value is stored that could fall behind its figure.
 */
#include "screens/squad/squadGauges.h"

#include "rules/squad/squadRules.h"

squadGauges::squadGauges(QObject *parent)
    : QObject(parent)
{
}

QColor squadGauges::ratingColour() const
{
    return QColor(squadRules::gaugeColourCode(m_rating));
}

double squadGauges::ratingFill() const
{
    return squadRules::gaugeFill(m_rating);
}

QColor squadGauges::chemistryColour() const
{
    return QColor(squadRules::gaugeColourCode(m_chemistry));
}

double squadGauges::chemistryFill() const
{
    return squadRules::gaugeFill(m_chemistry);
}

void squadGauges::putRating(int value)
{
    // The figure starts at 0, so putting 0 first emits nothing.
    if (value == m_rating)
        return;
    m_rating = value;
    Q_EMIT ratingChanged();
}

void squadGauges::putChemistry(int value)
{
    if (value == m_chemistry)
        return;
    m_chemistry = value;
    Q_EMIT chemistryChanged();
}
