#pragma once
// One picture with every card background side by side, labelled, cards laid out with sample text in
// their class colours, and samples of heads, figures, flags and badges: for looking at the art.
#include "artCatalogue.h"

#include <QImage>

namespace contactSheet {

[[nodiscard]] QImage draw(const artCatalogue &catalogue);

} // namespace contactSheet
