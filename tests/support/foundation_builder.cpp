/*
 * Each setter writes one group of fields of the held CalculatedFoundation and returns the builder,
 * so calls chain; build hands back a reference to that value. sizes and piles both reshape a
 * three-pile cap, so its C2, C3 and plan area follow whichever of the two is called last. build
 * checks a three-pile plan against planHolds before giving it out.
 */
#include "support/foundation_builder.hpp"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "design/plan_holds.hpp"
#include "design/three_pile_cap.hpp"
#include "platform/numbers.hpp"

namespace testsupport {

FoundationBuilder& FoundationBuilder::site(std::string name, std::string number, std::string title) {
  f_.siteName = std::move(name);
  f_.siteNumber = std::move(number);
  f_.siteTitle = std::move(title);
  return *this;
}

FoundationBuilder& FoundationBuilder::reference(std::string reference) {
  f_.reference = std::move(reference);
  return *this;
}

FoundationBuilder& FoundationBuilder::materials(std::int64_t Fc28, std::int64_t FeE) {
  f_.Fc28 = Fc28;
  f_.FeE = FeE;
  return *this;
}

FoundationBuilder& FoundationBuilder::sizes(double A, double B, double H) {
  f_.Asem = A;
  f_.Bsem = B;
  f_.Hsem = H;
  // Done here and in piles so that the derived cap stays in step whatever order the two are called
  // in; until piles is called, the cap is shaped from the piles' starting values.
  shapeThreePileCap();
  return *this;
}

FoundationBuilder& FoundationBuilder::column(double a, double b) {
  f_.Ap = a;
  f_.Bp = b;
  return *this;
}

FoundationBuilder& FoundationBuilder::piles(double diameter, double spacing) {
  f_.D_pieu = diameter;
  f_.e_pieux = spacing;
  shapeThreePileCap();
  return *this;
}

void FoundationBuilder::shapeThreePileCap() {
  // Only caps on three piles get C2, C3 and a plan area this way; any other kind keeps the values
  // it is given.
  if (f_.kind != FoundationKind::ThreePiles) return;
  const ThreePileCap cap = threePileCap(f_.Asem, f_.Bsem, f_.D_pieu, f_.e_pieux);
  f_.C2_3_pieux = cap.C2;
  f_.C3_3_pieux = cap.C3;
  f_.Ssem = cap.area;
}

const CalculatedFoundation& FoundationBuilder::build() const {
  // Only three-pile caps are checked; the message gives the sides, the piles and the column, so a
  // failing test shows which values no run could produce.
  if (f_.kind == FoundationKind::ThreePiles &&
      !planHolds({f_.kind, f_.Asem, f_.Bsem, f_.Ap, f_.Bp, f_.D_pieu, f_.e_pieux})) {
    std::ostringstream what;
    what << "no three-pile cap has sides " << f_.Asem << " and " << f_.Bsem << " over piles of " << f_.D_pieu << " at "
         << f_.e_pieux << " under a column " << f_.Ap << " x " << f_.Bp;
    throw std::logic_error(what.str());
  }
  return f_;
}

FoundationBuilder& FoundationBuilder::levels(const std::string& top, const std::string& bottom) {
  f_.topLevel = top;
  f_.bottomLevel = bottom;
  f_.AS = platform::toDouble(top);
  f_.FF = platform::toDouble(bottom);
  return *this;
}

FoundationBuilder& FoundationBuilder::count(const std::string& countOrLength) {
  f_.countOrLength = countOrLength;
  f_.countOrLengthValue = platform::toDouble(countOrLength);
  return *this;
}

FoundationBuilder& FoundationBuilder::forces(double N, double M, double H) {
  f_.N_elu = N;
  f_.M_elu = M;
  f_.H_elu = H;
  return *this;
}

FoundationBuilder& FoundationBuilder::bars(int group, double count, double diameter, double length) {
  // The group indexes the bar table directly, with no range check; column 0 of the row is left as
  // it is, and columns 1 to 3 get the count, diameter and length.
  auto& row = f_.AI[static_cast<std::size_t>(group)];
  row[1] = count;
  row[2] = diameter;
  row[3] = length;
  return *this;
}

FoundationBuilder& FoundationBuilder::starters(double count, double diameter, double length, double columnHeight,
                                               bool hooked) {
  // The starter row keeps 0 in its first place, as the bar rows do, then the count, diameter,
  // length and column height.
  f_.At = {0, count, diameter, length, columnHeight};
  f_.hooked = hooked;
  return *this;
}

FoundationBuilder& FoundationBuilder::pyramidal(bool on) {
  f_.pyramidal = on;
  return *this;
}

FoundationBuilder& FoundationBuilder::formed(bool on) {
  f_.formed = on;
  return *this;
}

FoundationBuilder& FoundationBuilder::imposedSpacing(std::int64_t cm) {
  // An imposed spacing turns free spacing off, and no setter turns it back on.
  f_.freeSpacing = false;
  f_.imposedSpacing = cm;
  return *this;
}

}  // namespace testsupport
