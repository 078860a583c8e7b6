#pragma once
// The whole program back to its state before start-up, for every fixture
// that drives more than one module: every window and dialog destroyed
// (without its Close event), the application object and menu bar gone,
// and the design, drawing, geometry, dash and schedule state at their
// initial values. The back end is the fixture's: install it before, remove it after.
class WDessin;

namespace testsupport {

void resetProgramState();

// A new, empty, initialised document as the current one
// (Module1().FDessin), with a copy of the shared page setup
// (Module1().MyPSetup), as the note and sheet runs make one; the rest of
// the program state is kept.
WDessin& newDocument();

// The program reset as above, the Plandrex defaults in place and a new
// document as the current one, for programs that work on one document.
WDessin& newActiveDocument();

// The condensed schedules as start-up leaves them: five reset rows of each
// kind and both tables empty (ring indexes -1).
void startCondensedSchedules();

}  // namespace testsupport
