#pragma once
// The screens may use the GUI.
#include "rules/data/colours.h"
#include <QtGui/QColor>
