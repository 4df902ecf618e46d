#pragma once
// The items of the challenge list that is shown: one row per main category, sub-category or
// challenge, as sbcCatalogue builds them. The list's delegates bind to the roles; a tap hands the
// row's index back to the screen's controller.
#include "rules/challenges/sbcCatalogue.h"

#include <QAbstractListModel>
#include <QQmlEngine>

class sbcListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum roles {
        ItemIdRole = Qt::UserRole + 1, NameRole, DescriptionRole, SolvedTextRole, RewardTextRole, IconRole,
        NoticeRole, SolvedRole
    };
    Q_ENUM(roles)

    explicit sbcListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setItems(const QList<sbcListItem> &items);
    void clear();
    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] const QList<sbcListItem> &items() const { return m_items; }
    // The row of an item id, -1 when the list has none.
    [[nodiscard]] int indexOf(const QString &id) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<sbcListItem> m_items;
};
