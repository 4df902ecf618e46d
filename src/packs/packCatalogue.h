#pragma once
// The game's packs: names, sizes, guaranteed cards and the odds of each card class.
// Stateless rules of playerController.

class packCatalogue
{
};
