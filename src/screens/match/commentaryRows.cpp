/*
 * Serves the match commentary to a view as a flat list model, with each row's fields reached
 * through named roles. append and setButtonEnabled are the only functions here that change the
 * list, and both announce the change, so attached views keep in step without a reset.
 */
#include "screens/match/commentaryRows.h"

#include "rules/data/richText.h"

commentaryRows::commentaryRows(QObject *parent) : QAbstractListModel(parent) {}

int commentaryRows::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for the children of a row; a flat list has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString commentaryRows::kindName(commentaryRow::kind k)
{
    switch (k) {
    case commentaryRow::kind::neutral: return QStringLiteral("neutral");
    case commentaryRow::kind::button: return QStringLiteral("button");
    case commentaryRow::kind::line: return QStringLiteral("line");
    case commentaryRow::kind::goal: return QStringLiteral("goal");
    }
    return QString();
}

QVariant commentaryRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const commentaryRow &row = m_rows.at(index.row());
    switch (role) {
    case KindRole: return kindName(row.what);
    case SideRole: return row.side;
    case TextRole: return row.text;
    case HtmlRole: return richText::toHtml(row.text);
    case MinuteRole: return row.minute;
    case CaptionRole: return row.caption;
    case ButtonEnabledRole: return row.buttonEnabled;
    case ScorerIdRole: return row.scorerId;
    case PictureIdRole: return row.pictureId;
    default: return {};
    }
}

QHash<int, QByteArray> commentaryRows::roleNames() const
{
    return {{KindRole, "kind"},       {SideRole, "side"},         {TextRole, "text"},
            {HtmlRole, "html"},       {MinuteRole, "minute"},     {CaptionRole, "caption"},
            {ButtonEnabledRole, "buttonEnabled"}, {ScorerIdRole, "scorerId"}, {PictureIdRole, "pictureId"}};
}

int commentaryRows::append(const commentaryRow &row)
{
    // The old size is the new row's index: with 3 rows the insertion is announced as 3 to 3. The
    // append has to sit between the begin and end calls, or views lose step with the list.
    const int at = int(m_rows.size());
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(row);
    endInsertRows();
    Q_EMIT countChanged();
    return at;
}

void commentaryRows::setButtonEnabled(int index, bool enabled)
{
    // An index outside the list or an unchanged flag emits nothing.
    if (index < 0 || index >= m_rows.size() || m_rows.at(index).buttonEnabled == enabled)
        return;
    m_rows[index].buttonEnabled = enabled;
    const QModelIndex i = this->index(index);
    Q_EMIT dataChanged(i, i, {ButtonEnabledRole});
}
