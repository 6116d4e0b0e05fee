// Location raid marks
//   CheckIfItWasRaided   a group entering the camp or the launch site looks at the marks
//
// Entry point of the walk; the raid marks come with the camp defence work.

#include "camp/Location.h"

void Location::CheckIfItWasRaided() {}
