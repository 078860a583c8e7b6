#include "ui/tervane.hpp"

// The bodies of the note, the one-footing sheet and the condensed sheet are not composed yet.
void Tervane::Note_Calcul() {}
void Tervane::Dessine_Pas_Cond() {}
void Tervane::drawCondensedFrame() {}
void Tervane::Dessine_Cond_I() {}
void Tervane::Dessine_Cond_F() {}
