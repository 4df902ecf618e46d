#pragma once
// The squad model as the screens' QML sees it: a type name for properties and bindings. The model
// lives in the rules library, which knows nothing of QML.
#include "rules/squad/squadModel.h"

#include <QQmlEngine>

struct squadModelForeign
{
    Q_GADGET
    QML_FOREIGN(squadModel)
    QML_NAMED_ELEMENT(SquadModel)
    QML_UNCREATABLE("a screen's controller owns its squads")
};
