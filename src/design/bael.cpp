#include "design/bael.hpp"

namespace {
BAELState g_bael;
}

BAELState& BAEL() { return g_bael; }

void resetBAEL() { g_bael = BAELState{}; }
