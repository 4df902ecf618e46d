#pragma once
// A rules header that reaches for Qt Quick by the bare class name.
#include <QQuickItem>
