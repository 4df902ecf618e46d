/*
 * Keeps a drop-down's options, chosen index and active flag, where choosing an index leaves the
 * flag alone until follow, activate or reset sets it.
 */
#include "screens/squad/searchFilter.h"

searchFilter::searchFilter(QObject *parent) : QObject(parent) {}

void searchFilter::setOptions(const QStringList &options)
{
    m_options = options;
    if (m_options.isEmpty() || m_options.first() != any)
        m_options.prepend(any);
    // Set directly because setCurrentIndex skips an unchanged index; the active flag stays, so
    // callers reset afterwards.
    m_index = 0;
    Q_EMIT optionsChanged();
    Q_EMIT currentChanged();
}

void searchFilter::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_options.size() || index == m_index)
        return;
    m_index = index;
    Q_EMIT currentChanged();
}

bool searchFilter::selectText(const QString &text)
{
    // With "ANY", "CM", "CM" the text "CM" selects index 2.
    const qsizetype found = m_options.lastIndexOf(text);
    if (found < 0)
        return false;
    setCurrentIndex(int(found));
    return true;
}

void searchFilter::reset()
{
    setCurrentIndex(0);
    setActive(false);
}

void searchFilter::activate()
{
    setActive(true);
}

void searchFilter::follow()
{
    if (currentText() == any)
        reset();
    else
        activate();
}

void searchFilter::setActive(bool value)
{
    if (m_active == value)
        return;
    m_active = value;
    Q_EMIT activeChanged();
}
