#pragma once
// The whole program back to its state before start-up, for every fixture
// that drives more than one module: every window and dialog destroyed
// (without its Close event), the application object and menu bar gone,
// and the design, drawing, geometry, dash and schedule state at their
// initial values. The back end is the fixture's: install it before, remove it after.
class WDessin;

namespace testsupport {

void resetProgramState();

// The program reset as above, the Plandrex defaults in place and a new,
// empty, initialised document with a page setup as the active one
// (Module1().FDessin), for programs that work on one document.
WDessin& newActiveDocument();

// The condensed schedules as start-up leaves them: five reset rows of each
// kind and both tables empty (ring indexes -1).
void startCondensedSchedules();

}  // namespace testsupport
