// Includes its own folder's header without writing the folder.
#include "clock.h"

int clockNow() { return clockSeconds(); }
