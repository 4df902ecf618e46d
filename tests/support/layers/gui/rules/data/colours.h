#pragma once
// A rules header without a source file of its own that reaches for a GUI type.
#include <QtGui/QColor>
#include <QString>

inline QString colourName() { return QColor(Qt::red).name(); }
