// Location: damage to the camp's buildings
//   DamageDefences, DamageOtherBuildingsImpact, GetLightningStruke

#include "camp/Location.h"

// Filled by the camp defence work.
void Location::DamageDefences(int) {}
void Location::DamageOtherBuildingsImpact() {}
void Location::GetLightningStruke() {}
