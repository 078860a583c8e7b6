#pragma once
// The face the Qt tests draw "Helvetica" in, which decides every width
// their sheets and notes measure. A run draws it in the face the set-up
// installs, Nimbus Sans (Debian's fonts-urw-base35, metric-compatible with
// Helvetica), for which the layouts are made; with TERVANE_TEXT_FACE set to
// "DejaVu Sans" in DejaVu Sans, a wider face, through a font configuration
// of the tests that holds the DejaVu fonts alone. CTest runs the tests that
// read real text widths both ways.
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// The family "Helvetica" must resolve to in this run.
std::string expectedTextFace();

// Points fontconfig at the tests' DejaVu configuration when the run asks
// for DejaVu Sans; call before the Qt application is made.
void chooseTextFace();

// What the names of the pictures a run keeps end with, so that the two
// runs keep theirs apart: nothing in the installed face, "_DejaVu_Sans" in
// DejaVu Sans.
std::string textFaceSuffix();

// Whether "Helvetica" resolves to the run's face; when it does not, the
// message names what resolves instead and what to install or mend.
::testing::AssertionResult drawsHelveticaInTheRunsFace();

}  // namespace testsupport
