#include "output/schedule/subdessin.hpp"

#include <algorithm>
#include <cmath>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/error_crash.hpp"
#include "output/schedule/output_drawing.hpp"
#include "platform/numbers.hpp"

namespace {

SubDessinState g_subDessin;

constexpr std::int64_t kBlack = 7;
constexpr std::int64_t kWhite = 0;
constexpr double kGrid = 0.35;    // cell grid, header frame, mark box
constexpr double kSketch = 0.75;  // bar sketches
constexpr std::int64_t kTextSize = 12;
constexpr std::int64_t kDimensionSize = 10;
constexpr std::int64_t kSmallestDimensionSize = 6;
// The column line right of a cell's bar mark, from the cell's left edge.
constexpr double kMarkColumn = 24;
// Between two words of a bar line set apart, in any face: with the side
// bearings of their letters about a space, so that "HA" and the diameter
// never read as one word.
constexpr double kWordGap = 2.5;

// A text at the absolute point (x, y), y its baseline.
void text(const std::string& s, double x, double y, std::int64_t size, std::int64_t justification = 0,
          bool bold = false) {
  output::currentDocument().Add_String(s, x, y, size, justification, bold, false, false, kBlack, kWhite, "Helvetica",
                                       false, 0);
}

// Objects placed relative to the cursor as it stands when each is added.
void cellText(const std::string& s, double dx0, double dy0, std::int64_t size, std::int64_t justification = 0,
              bool bold = false) {
  const SubDessinState& c = g_subDessin;
  text(s, c.xo + dx0, c.yo + dy0, size, justification, bold);
}

void cellLine(double x1, double y1, double x2, double y2, double thickness) {
  const SubDessinState& c = g_subDessin;
  output::currentDocument().Add_Line(c.xo + x1, c.yo + y1, c.xo + x2, c.yo + y2, thickness, kBlack, false, false);
}

void cellRect(double x1, double y1, double x2, double y2, double thickness) {
  const SubDessinState& c = g_subDessin;
  output::currentDocument().Add_Rect(c.xo + x1, c.yo + y1, c.xo + x2, c.yo + y2, thickness, kBlack, kWhite, false);
}

// A section scale in cm/m as written: whole scales without decimals, the
// steps between them (1.5, 0.75) with as many as they need.
std::string scaleText(double scale) {
  for (int decimals = 0; decimals < 2; ++decimals) {
    const double unit = decimals == 0 ? 1 : 0.1;
    if (std::abs(scale / unit - std::round(scale / unit)) < 1e-9) return rtoa(scale, decimals);
  }
  return rtoa(scale, 2);
}

}  // namespace

SubDessinState& SubDessin() { return g_subDessin; }

void resetSubDessin() { g_subDessin = SubDessinState{}; }

void Nomenclature_Entete(const std::string& siteName, const std::string& siteNumber, const std::string& titleLine,
                         const std::string& label, const std::string& reference) {
  SubDessinState& c = g_subDessin;
  c.dx = 232;
  c.dy = 20;
  // Centred on the printable width, in which the document's points run; 233,
  // not 232: the block and the grid end 231 points right of the centre.
  const double width = static_cast<double>(Module1().MyPSetup.printableWidth());
  c.xo = static_cast<double>(platform::floorToInt(width / 2) - 233);
  c.yo = 50;
  cellText("Chantier : " + siteName, 6, -24, kTextSize);
  cellText("N° : " + siteNumber, 236, -24, kTextSize);
  cellText(titleLine, 6, -4, kTextSize);
  cellText(label + reference, 236, -4, kTextSize);
  cellRect(0, -39, 464, 0, kGrid);
  cellLine(232, -39, 232, 0, kGrid);
  cellLine(0, -19, 463, -19, kGrid);
}

void Nomenclature(const std::string& count, const std::string& diameter, const std::string& length, double sketchLeft) {
  // The places are those of Helvetica's widths, which keep the words 4
  // points apart, but for the "x" and the length, 2. A word closer than
  // kWordGap to the one before it (or than kGridClearance to the mark's
  // column line, for the count) moves right until it is that far off, and
  // those after it as far as they must: the length after its "x" in any
  // face, the others in a face with wider letters. The length keeps
  // kWordGap from the sketch of its cell as well: where it would not at its
  // size ("variables" in a wide face) it takes the largest smaller size that
  // does.
  const auto width = [](const std::string& s) { return output::textWidth(s, kTextSize); };
  const double countEnd = std::max(50.0, kMarkColumn + output::kGridClearance + width(count));
  const double haStart = std::max(54.0, countEnd + kWordGap);
  const double diameterEnd = std::max(88.0, haStart + width("HA") + kWordGap + width(diameter));
  const double xStart = std::max(92.0, diameterEnd + kWordGap);
  const double lengthStart = std::max(100.0, xStart + width("x") + kWordGap);
  const std::int64_t fitting = output::largestSizeWithin(length, sketchLeft - kWordGap - lengthStart, kTextSize, 1);
  cellText("HA", haStart, 15, kTextSize);
  cellText(count, countEnd, 15, kTextSize, 2);
  cellText(diameter, diameterEnd, 15, kTextSize, 2);
  cellText("x", xStart, 15, kTextSize);
  cellText(length, lengthStart, 15, fitting > 0 ? fitting : 1);
}

void Nomenclature_Cote1(const std::string& text1, const std::string& text2, std::int64_t x1, std::int64_t y1,
                        std::int64_t x2, std::int64_t y2) {
  cellText(text1, static_cast<double>(x1), static_cast<double>(y1), kDimensionSize);
  cellText(text2, static_cast<double>(x2), static_cast<double>(y2), kDimensionSize);
}

void Nomenclature_DessinAcier(double straightCm, double hookCm, bool bothEnds) {
  if (!(hookCm > 0)) {
    Nomenclature_Cote1("Droites", "", 160, 15, 210, 15);
    return;
  }
  cellText(rtoa(straightCm, 0), 165, 12, kDimensionSize);
  cellText(rtoa(hookCm, 0), 210, 15, kDimensionSize);
  cellLine(kBarSketchLeft, 13, 205, 13, kSketch);
  cellLine(205, 13, 198, 6, kSketch);
  if (bothEnds) cellLine(kBarSketchLeft, 13, 156, 6, kSketch);
}

void Nomenclature_DessinU(double width, double legHeight, bool leftLeg, bool hooked, bool openTop) {
  const std::string widthText = width == 0 ? std::string("var.") : rtoa(100 * width, 0);
  Nomenclature_Cote1(widthText, rtoa(100 * legHeight, 0), 165, 15, 200, 15);
  const double c = kShapeSketchLeft;
  const double e = 3;
  if (openTop)
    cellLine(c, e + 14, c + 38, e + 14, kSketch);
  else
    cellLine(c, e, c + 38, e, kSketch);
  cellLine(c + 38, e, c + 38, e + 14, kSketch);
  if (hooked) cellLine(c + 34, e + 4, c + 38, e, kSketch);
  if (leftLeg) {
    cellLine(c, e, c, e + 14, kSketch);
    if (hooked) cellLine(c, e, c + 4, e + 4, kSketch);
  }
}

void Nomenclature_Cadre(double a, double b) {
  Nomenclature_Cote1(rtoa(100 * std::max(a, b), 0), rtoa(100 * std::min(a, b), 0), 165, 15, 200, 15);
  cellLine(160, 7, kShapeSketchLeft, 3, kSketch);
  cellRect(kShapeSketchLeft, 3, 194, 17, kSketch);
}

void Nomenclature_Epingle(std::int64_t lengthCm) {
  // A length of four figures would reach the pin's right hook at 185: its
  // text takes a smaller size there.
  const std::string length = rtoa(static_cast<double>(lengthCm), 0);
  const std::int64_t fitting = output::largestSizeWithin(length, 184 - 165, kDimensionSize, kSmallestDimensionSize);
  const std::int64_t size = fitting > 0 ? fitting : kSmallestDimensionSize;
  if (size == kDimensionSize) {
    Nomenclature_Cote1(length, "", 165, 15, 0, 0);
  } else {
    cellText(length, 165, 15, size);
    cellText("", 0, 0, kDimensionSize);
  }
  cellLine(155, 13, 151, 17, kSketch);
  cellLine(151, 17, 189, 17, kSketch);
  cellLine(189, 17, 185, 13, kSketch);
}

void Nomenclature_DesRect(FoundationKind kind) {
  SubDessinState& c = g_subDessin;
  cellText(rtoa(static_cast<double>(c.nbb), 0), 3, 15, kTextSize, 0, true);
  ++c.nbb;
  if (Module1().Fl_Dessin_Cond && isSoilFooting(kind)) {
    c.yo += c.dy - 1;
  } else if (c.nbb % 2 != 0) {
    // The cell just marked was a right cell: the next row starts.
    c.xo -= c.dx;
    c.yo += c.dy;
  } else {
    // A left cell: its row's frame encloses both cells, filled or not.
    cellRect(0, 0, 2 * c.dx, c.dy, kGrid);
    cellLine(kMarkColumn, 0, kMarkColumn, c.dy, kGrid);
    cellLine(c.dx, 0, c.dx, c.dy, kGrid);
    cellLine(c.dx + kMarkColumn, 0, c.dx + kMarkColumn, c.dy, kGrid);
    c.xo += c.dx;
  }
}

void Nomenclature_PoidsVolume(double mass, double volume, double scale, FoundationKind kind) {
  SubDessinState& c = g_subDessin;
  const int emptyCells = c.nbb % 2 == 0 ? 3 : 2;
  for (int i = 0; i < emptyCells; ++i) Nomenclature_DesRect(kind);
  c.yo += 15;
  // A strip footing is drawn and counted per metre of wall.
  const std::string perMetre = kind == FoundationKind::Strip ? "/ml" : "";
  cellText("Masse aciers " + rtoa(mass, 2) + " kg" + perMetre, 0, 0, kTextSize);
  cellText("Volume béton " + rtoa(volume, 2) + " m3" + perMetre, 240, 0, kTextSize);
  c.yo += c.dy;
  cellText("Ech. coupe: " + scaleText(scale) + " cm/m", 0, 0, kTextSize);
}

void Numerote(std::int64_t n, double x, double y) {
  text(rtoa(static_cast<double>(n), 0), x + 3, y + 6, kTextSize);
  output::currentDocument().Add_Rect(x, y - 6, x + 14, y + 8, kGrid, kBlack, kWhite, false);
}
