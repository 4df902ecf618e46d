#pragma once
// The rows of the match commentary as the screen shows them, oldest first. Rows are only added
// (and a row's button switched off once it has been used) until the screen is left.
//
// Kinds of row:
//   neutral  the kick-off: across the whole width, no side
//   button   half time ("RESUME") and the final whistle ("CONTINUE"): a text and a button
//   line     a line of an attack, in the colours of the side that tells it (side 1 or 2)
//   goal     a goal of side 1 or 2: the scorer's name, large, with his picture
#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>
#include <QString>

struct commentaryRow
{
    enum class kind { neutral, button, line, goal };

    kind what = kind::line;
    int side = 0;            // 1 team 1, 2 team 2, 0 none
    QString text;            // as the commentator says it, with the colour markup
    QString minute;          // the clock when the row was added
    QString caption;         // button rows: "RESUME" or "CONTINUE"
    bool buttonEnabled = true;
    QString scorerId;        // goal rows
    QString pictureId;       // goal rows: the picture to show ("" for none)
};

class commentaryRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum roles {
        KindRole = Qt::UserRole + 1, SideRole, TextRole, HtmlRole, MinuteRole, CaptionRole,
        ButtonEnabledRole, ScorerIdRole, PictureIdRole
    };
    Q_ENUM(roles)

    explicit commentaryRows(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Adds a row at the end; gives its index.
    int append(const commentaryRow &row);
    void setButtonEnabled(int index, bool enabled);

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const QList<commentaryRow> &rows() const { return m_rows; }
    // "neutral", "button", "line", "goal"
    [[nodiscard]] static QString kindName(commentaryRow::kind k);

Q_SIGNALS:
    void countChanged();

private:
    QList<commentaryRow> m_rows;
};
