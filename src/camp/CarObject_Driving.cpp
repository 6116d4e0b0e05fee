// CarObject: driving
//   ResetActionPoints

#include "camp/CarObject.h"

// Filled by the vehicle work: the model's move points when fuelled, the turn's fuel reset.
void CarObject::ResetActionPoints() {}
