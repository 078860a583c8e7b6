/*
 * Works out the face the run expects "Helvetica" to resolve to, from TERVANE_TEXT_FACE or Nimbus
 * Sans by default. It derives the suffix of kept pictures and, for DejaVu Sans, the fontconfig
 * switch from that face. drawsHelveticaInTheRunsFace asks Qt what "Helvetica" resolves to,
 * compares it with the face and says what to install when they differ.
 */
#include "support/text_face.hpp"

#include <QByteArray>
#include <QFont>
#include <QFontInfo>
#include <algorithm>
#include <cstdlib>

namespace testsupport {
namespace {

constexpr const char* kInstalledFace = "Nimbus Sans";
constexpr const char* kDejaVu = "DejaVu Sans";

}  // namespace

std::string expectedTextFace() {
  const char* asked = std::getenv("TERVANE_TEXT_FACE");
  // An unset or empty variable gives Nimbus Sans; any other text is taken as it stands, even a
  // face the tests do not know.
  return asked && *asked ? asked : kInstalledFace;
}

std::string textFaceSuffix() {
  std::string face = expectedTextFace();
  if (face == kInstalledFace) return "";
  // "DejaVu Sans" becomes "_DejaVu_Sans".
  std::replace(face.begin(), face.end(), ' ', '_');
  return "_" + face;
}

void chooseTextFace() {
  // Any other face leaves FONTCONFIG_FILE as it is.
  if (expectedTextFace() == kDejaVu) qputenv("FONTCONFIG_FILE", TERVANE_DEJAVU_ONLY_FONTS);
}

::testing::AssertionResult drawsHelveticaInTheRunsFace() {
  // Qt names a family with its foundry when it has one: "Nimbus Sans [urw]".
  const std::string family = QFontInfo(QFont("Helvetica")).family().toStdString();
  const std::string expected = expectedTextFace();
  // The space and bracket are required, so "Nimbus Sans [urw]" passes and "Nimbus Sans Narrow"
  // does not.
  if (family == expected || family.starts_with(expected + " ["))
    return ::testing::AssertionSuccess() << "\"Helvetica\" is drawn in " << family;
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "\"Helvetica\" is drawn in " << family << ", not in " << expected << ": ";
  // The advice depends on which face was expected, with a third message for a face the tests do
  // not know.
  if (expected == kInstalledFace)
    failure << "install the package fonts-urw-base35 (scripts/deps.sh does), through which fontconfig draws "
               "\"Helvetica\" in Nimbus Sans, the face the sheets and notes are laid out for";
  else if (expected == kDejaVu)
    failure << "the tests' font configuration " << TERVANE_DEJAVU_ONLY_FONTS
            << " did not take; it needs the package fonts-dejavu-core";
  else
    failure << "TERVANE_TEXT_FACE names a face the tests do not know (" << kInstalledFace << " when unset, or "
            << kDejaVu << ")";
  return failure;
}

}  // namespace testsupport
