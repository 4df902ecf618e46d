/*
 * Serves a flat list of challenge items to QML through named roles. setItems swaps the whole list
 * inside a model reset, and clear goes through it with an empty list, so the reset and
 * countChanged are handled in one place. data and roleNames must cover the same roles.
 */
#include "screens/challenges/sbcListModel.h"

#include <QUrl>

sbcListModel::sbcListModel(QObject *parent) : QAbstractListModel(parent) {}

int sbcListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: items have no children, so a valid parent yields 0 rows.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant sbcListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const sbcListItem &item = m_items.at(index.row());
    switch (role) {
    case ItemIdRole:
        return item.id;
    case NameRole:
        return item.name;
    case DescriptionRole:
        return item.description;
    case SolvedTextRole:
        return item.solvedText;
    case RewardTextRole:
        return item.rewardText;
    case IconRole:
        // the address of the picture, "" for none
        return item.icon.isEmpty() ? QString() : QStringLiteral("qrc:/") + item.icon + QStringLiteral(".png");
    case NoticeRole:
        return item.notice;
    case SolvedRole:
        return item.solved;
    default:
        return {};
    }
}

QHash<int, QByteArray> sbcListModel::roleNames() const
{
    // These names are what the delegates bind to; renaming one breaks them.
    return {{ItemIdRole, "itemId"},   {NameRole, "name"},     {DescriptionRole, "description"},
            {SolvedTextRole, "solvedText"}, {RewardTextRole, "rewardText"}, {IconRole, "icon"},
            {NoticeRole, "notice"},   {SolvedRole, "solved"}};
}

void sbcListModel::setItems(const QList<sbcListItem> &items)
{
    // Taken before the swap: replacing five items with five resets the views but sends no
    // countChanged.
    const int before = count();
    beginResetModel();
    m_items = items;
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

void sbcListModel::clear()
{
    setItems({});
}

int sbcListModel::indexOf(const QString &id) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).id == id)
            return int(i);
    return -1;
}
