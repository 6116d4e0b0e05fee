// Location: the encampment drawing
//   RefreshEncampmentBuildings

#include "camp/Location.h"

// Filled by the camp buildings work: the built buildings shown on the camp drawing, the
// communication tower's story flag, then the camp's sight and defence values.
void Location::RefreshEncampmentBuildings() {}
