#pragma once
// The colour markup of the game's texts for QML: RichText.toHtml(text) gives what a Text item
// with textFormat Text.StyledText shows.
#include <QObject>
#include <QQmlEngine>

class richTextQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RichText)
    QML_SINGLETON

public:
    explicit richTextQml(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE [[nodiscard]] QString toHtml(const QString &text) const;
    Q_INVOKABLE [[nodiscard]] QString plainText(const QString &text) const;
};
