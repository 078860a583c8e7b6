#pragma once
// The calculated foundation that the tests of the outputs draw from, built
// as a value the way a completed run leaves it, without the main window:
// FoundationBuilder(kind).sizes(2, 2, 0.5).column(0.3, 0.3).bars(1, 10, 12,
// 1.92). What a test does not set stays as a run starts: no bars, no
// starters, one layer of bars, free bar spacing, every other value 0 or
// empty. A field no setter names is set on the built value.
//
// Units as in CalculatedFoundation: lengths m, bar diameters mm, forces MN,
// moments MN·m, strengths MPa.
#include <cstdint>
#include <string>

#include "design/calculated_foundation.hpp"

namespace testsupport {

class FoundationBuilder {
 public:
  explicit FoundationBuilder(FoundationKind kind) { f_.kind = kind; }

  // The job: the site lines, the reference and the materials.
  FoundationBuilder& site(std::string name, std::string number, std::string title);
  FoundationBuilder& reference(std::string reference);
  FoundationBuilder& materials(std::int64_t Fc28, std::int64_t FeE);
  // The plan sides and height; the column (the wall of a strip footing).
  // On three piles A and B are the cap's long and cut sides, and its depth
  // C2, width across C3 and plan area follow from them and its piles
  // through the cap's one geometry (threePileCap), as a run leaves them.
  FoundationBuilder& sizes(double A, double B, double H);
  FoundationBuilder& column(double a, double b);
  // A pile cap's piles.
  FoundationBuilder& piles(double diameter, double spacing);
  // The levels and the count field as typed; their numbers as the form
  // reads them.
  FoundationBuilder& levels(const std::string& top, const std::string& bottom);
  FoundationBuilder& count(const std::string& countOrLength);
  // The governing combination's forces.
  FoundationBuilder& forces(double N, double M, double H);
  // Bar group g (row g of the bar table) and the starter bars.
  FoundationBuilder& bars(int group, double count, double diameter, double length);
  FoundationBuilder& starters(double count, double diameter, double length, double columnHeight, bool hooked = false);
  // The options: sloped top, cast in formwork, an imposed bar spacing (cm).
  FoundationBuilder& pyramidal(bool on = true);
  FoundationBuilder& formed(bool on = true);
  FoundationBuilder& imposedSpacing(std::int64_t cm);

  // The value built. A cap on three piles that cannot exist, whose sides
  // do not hold its piles or its column, is refused with std::logic_error:
  // no run leaves one.
  const CalculatedFoundation& build() const;
  operator CalculatedFoundation() const { return build(); }

 private:
  // A three-pile cap's C2, C3 and plan area from its sides and piles.
  void shapeThreePileCap();

  CalculatedFoundation f_;
};

}  // namespace testsupport
