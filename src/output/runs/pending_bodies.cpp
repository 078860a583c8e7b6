#include "ui/tervane.hpp"

// The body of the condensed sheet is not composed yet.
void Tervane::drawCondensedFrame() {}
void Tervane::Dessine_Cond_I() {}
void Tervane::Dessine_Cond_F() {}
