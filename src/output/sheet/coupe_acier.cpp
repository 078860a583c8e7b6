// The reinforcement section of the one-footing sheet.
#include "ui/tervane.hpp"

void Tervane::Coupe_Acier() {}
