#include "ui/tervane.hpp"

// The bodies of the note and the condensed sheet are not composed yet.
void Tervane::Note_Calcul() {}
void Tervane::drawCondensedFrame() {}
void Tervane::Dessine_Cond_I() {}
void Tervane::Dessine_Cond_F() {}
