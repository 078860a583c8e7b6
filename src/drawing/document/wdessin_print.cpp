#include "drawing/document/wdessin.hpp"

// Printing is not composed yet: a print request produces no sheet.
void WDessin::Imprime_Dessin() {}
