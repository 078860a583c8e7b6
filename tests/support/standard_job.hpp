#pragma once
// The standard job of the calculation tests and benchmarks: the design
// options they start from, and foundations typed into the main window as
// the engineer types them.
#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.hpp"

class Tervane;

namespace testsupport {

// Loads in MN, concrete of fc28 MPa, every bar diameter available, free
// spacing of at least 10 cm (15 cm when a spacing is imposed), soil friction
// 0.35, steel at 10 per kg and concrete at 600 per m³.
void useStandardOptions(std::int64_t fc28 = 25);

// What the engineer types into the main window's fields; an empty text
// leaves the field as it is. Rows of the load grid: V (MN), M (MN·m),
// H (MN); lengths in m, FeE in MPa, q in MPa (the slab thickness in m for a
// pile cap).
struct TypedJob {
  const char* reference = "";  // "Semelle"
  std::array<const char*, 3> G{"", "", ""};
  std::array<const char*, 3> Q{"", "", ""};
  std::array<const char*, 3> Sn{"", "", ""};
  std::array<const char*, 3> Wn{"", "", ""};
  const char* a = "";  // column sides
  const char* b = "";
  const char* shaft = "";  // shaft height, or pile diameter
  const char* soil = "";   // soil over the footing, or pile spacing
  const char* feE = "";
  const char* q = "";
  const char* A = "";  // imposed plan sides
  const char* B = "";
};

// Footing "S1" under a centred column 0.4 × 0.3 m: G 0.5 MN, Q 0.2 MN,
// FeE 400, soil stress 0.2 MPa.
inline constexpr TypedJob kStandardFooting{
    .reference = "S1", .G = {"0.5", "", ""}, .Q = {"0.2", "", ""}, .a = "0.4", .b = "0.3", .feE = "400", .q = "0.2"};

// Cap "P1" on piles of 0.50 m, 1.50 m apart, under a column 0.4 × 0.4 m:
// G 1.2 MN, FeE 400, slab 0.2 m; it completes on one to four piles.
inline constexpr TypedJob kStandardCap{.reference = "P1",
                                       .G = {"1.2", "", ""},
                                       .a = "0.4",
                                       .b = "0.4",
                                       .shaft = "0.5",
                                       .soil = "1.5",
                                       .feE = "400",
                                       .q = "0.2"};

// Footing "S2" under a column 0.45 × 0.40 m: G 2.933 MN, Q 1.355 MN, wind
// 0.331 MN with a horizontal force of 0.030 MN, FeE 500, soil stress
// 0.160 MPa. Under a typed spacing of 8 cm (crack class "préjudiciable",
// Fc28 22) it is 8.46 × 7.67 m with staggered bars in both directions.
inline constexpr TypedJob kWideFooting{.reference = "S2",
                                       .G = {"2.933", "", ""},
                                       .Q = {"1.355", "", ""},
                                       .Wn = {"0.331", "", "0.030"},
                                       .a = "0.45",
                                       .b = "0.40",
                                       .feE = "500",
                                       .q = "0.160"};

// Types the job's texts into the window's fields (the foundation type and
// the rules are the caller's to choose first).
void typeJob(Tervane& w, const TypedJob& job);

// Types a text into a field key by key, as the engineer does: the field
// takes each text it holds on the way ("1", "1e", "1e3", ...), and every
// key is a change of its text, even when the text typed is the one it
// held.
void typeByKeys(platform::EditField& field, const std::string& text);

}  // namespace testsupport
