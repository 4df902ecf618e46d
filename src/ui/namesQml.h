#pragma once
// The name rules for QML: Names.maxLength for every name field, Names.wholeCharacters(text) for
// what a field keeps after its limit cut a text, Names.crestLetter(name) for a club's crest.
#include "rules/data/nameRules.h"

#include <QObject>
#include <QQmlEngine>

class namesQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Names)
    QML_SINGLETON
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)

public:
    explicit namesQml(QObject *parent = nullptr) : QObject(parent) {}
    [[nodiscard]] static int maxLength() { return nameRules::maxLength; }
    Q_INVOKABLE [[nodiscard]] static QString wholeCharacters(const QString &text) { return nameRules::wholeCharacters(text); }
    Q_INVOKABLE [[nodiscard]] static QString crestLetter(const QString &name) { return nameRules::crestLetter(name); }
};
