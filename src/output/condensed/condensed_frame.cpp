#include "output/condensed/condensed_frame.hpp"

#include <span>
#include <utility>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/error_crash.hpp"
#include "output/schedule/output_drawing.hpp"

namespace {

constexpr std::int64_t kBlack = 7;
constexpr std::int64_t kWhite = 0;
constexpr double kThin = 0.35;   // grid, frames, dimension and leader lines
constexpr double kShape = 0.75;  // outlines of the legend sketches
constexpr double kBar = 1.25;    // bars in the legend

// One object of a fixed drawing. A circle or a dot is the ellipse inscribed
// in its box, a dot filled black. A text is anchored at (x1, y1) with its
// size and justification (0 left, 1 centred); a head of the table keeps
// inside its column, from `left` to `right` (none for other texts).
struct Shape {
  enum Kind { Line, Rect, Circle, Dot, Text } kind;
  double x1, y1, x2, y2;
  double thickness;
  const char* text = nullptr;
  std::int64_t size = 0;
  std::int64_t justification = 0;
  double left = 0, right = 0;
};

constexpr Shape line(double x1, double y1, double x2, double y2, double thickness = kThin) {
  return {Shape::Line, x1, y1, x2, y2, thickness};
}
constexpr Shape rect(double x1, double y1, double x2, double y2, double thickness) {
  return {Shape::Rect, x1, y1, x2, y2, thickness};
}
constexpr Shape circle(double x1, double y1, double x2, double y2) { return {Shape::Circle, x1, y1, x2, y2, kThin}; }
constexpr Shape dot(double x1, double y1, double x2, double y2, double thickness) {
  return {Shape::Dot, x1, y1, x2, y2, thickness};
}
constexpr Shape text(const char* s, double x, double y, std::int64_t size, std::int64_t justification) {
  return {Shape::Text, x, y, 0, 0, 0, s, size, justification};
}
// A head of size 12 in the column between the lines `left` and `right`.
constexpr Shape head(const char* s, double x, double y, std::int64_t justification, double left, double right) {
  return {Shape::Text, x, y, 0, 0, 0, s, 12, justification, left, right};
}

void drawText(const std::string& s, double x, double y, std::int64_t size, std::int64_t justification) {
  output::currentDocument().Add_String(s, x, y, size, justification, false, false, false, kBlack, kWhite, "Helvetica",
                                       false, 0);
}

void draw(std::span<const Shape> shapes) {
  for (const Shape& s : shapes) {
    switch (s.kind) {
      case Shape::Line:
        output::currentDocument().Add_Line(s.x1, s.y1, s.x2, s.y2, s.thickness, kBlack, false, false);
        break;
      case Shape::Rect:
        output::currentDocument().Add_Rect(s.x1, s.y1, s.x2, s.y2, s.thickness, kBlack, kWhite, false);
        break;
      case Shape::Circle:
        output::currentDocument().Add_Oval(s.x1, s.y1, s.x2, s.y2, s.thickness, kBlack, kWhite, false);
        break;
      case Shape::Dot:
        output::currentDocument().Add_Oval(s.x1, s.y1, s.x2, s.y2, s.thickness, kBlack, kBlack, true);
        break;
      case Shape::Text: {
        // A head takes a smaller size where a face wider than Helvetica
        // would carry it across its column's lines.
        const std::int64_t size =
            s.right > s.left ? output::sizeInColumn(s.text, s.x1, s.justification, s.left, s.right, s.size) : s.size;
        drawText(s.text, s.x1, s.y1, size, s.justification);
        break;
      }
    }
  }
}

// The table (x 30 to 729, y 200 to 512): head bands to y 216 (steel columns
// only) and 241, five rows 54 or 55 high; columns reference, two or three
// kind-specific ones up to 308, "F.F.", "A.S.", and three bar columns.
constexpr Shape kTable[] = {
    rect(30, 200, 729, 512, kThin),
    line(420, 216, 729, 216),
    line(30, 241, 729, 241),
    line(30, 296, 729, 296),
    line(30, 350, 729, 350),
    line(30, 404, 729, 404),
    line(30, 458, 729, 458),
    line(84, 200, 84, 512),
    line(140, 200, 140, 512),
    line(308, 200, 308, 512),
    line(364, 200, 364, 512),
    line(420, 200, 420, 512),
    line(523, 216, 523, 512),
    line(626, 216, 626, 512),
    head("Repère", 33, 218, 0, 30, 84),
    head("Semelle", 33, 234, 0, 30, 84),
    head("F.F.", 336, 218, 1, 308, 364),
    head("(m)", 336, 234, 1, 308, 364),
    head("A.S.", 392, 218, 1, 364, 420),
    head("(m)", 392, 234, 1, 364, 420),
    head("Aciers par semelle", 575, 213, 1, 420, 729),
    circle(461, 218, 483, 240),
    text("1", 472, 236, 18, 1),
    circle(564, 218, 586, 240),
    text("2", 576, 236, 18, 1),
    circle(667, 218, 689, 240),
    text("3", 679, 236, 18, 1),
};

// A footing in section above the table on the right: its height H, the
// levels A.S. and F.F., and the starter bars of mark 3 with the base bar.
constexpr Shape kSectionLegend[] = {
    rect(592, 129, 693, 144, kShape), line(592, 94, 592, 129, kShape), line(693, 94, 693, 129, kShape),
    line(592, 94, 630, 94, kShape),   line(655, 94, 693, 94, kShape),  line(630, 32, 630, 94, kShape),
    line(655, 32, 655, 94, kShape),   line(516, 94, 570, 94),          line(516, 144, 570, 144),
    line(539, 129, 570, 129),         text("H", 534, 116, 14, 0),      line(547, 94, 547, 129),
    line(545, 92, 549, 96),           line(545, 127, 549, 131),        text("A.S.", 498, 74, 14, 0),
    line(498, 76, 520, 76),           line(520, 76, 520, 94),          line(520, 94, 528, 86),
    line(512, 86, 528, 86),           text("F.F.", 498, 119, 14, 0),   line(498, 121, 520, 121),
    line(520, 121, 520, 144),         line(520, 144, 528, 136),        line(512, 136, 528, 136),
    line(634, 36, 634, 122, kBar),    line(634, 36, 644, 46, kBar),    line(650, 36, 650, 122, kBar),
    line(650, 36, 640, 46, kBar),     line(596, 122, 688, 122, kBar),  line(596, 122, 606, 112, kBar),
    line(688, 122, 678, 112, kBar),   line(650, 61, 707, 61),          line(650, 61, 658, 57),
    line(650, 61, 658, 65),           circle(707, 50, 729, 72),        text("3", 719, 68, 18, 1),
};

// Isolated footings: three columns up to 308, and a plan of the footing
// with its column, sides A, B, a, b and the bars of marks 1 and 2.
constexpr Shape kIsolated[] = {
    text("Semelles isolées", 50, 100, 18, 0),
    head("Nombre", 112, 218, 1, 84, 140),
    head("Semelle", 193, 218, 1, 140, 247),
    head("A x B x H (cm)", 193, 234, 1, 140, 247),
    head("Poteau", 277, 218, 1, 247, 308),
    head("a x b (cm)", 277, 234, 1, 247, 308),
    line(247, 200, 247, 512),
    dot(618, 117, 623, 122, kThin),
    rect(332, 66, 420, 142, kShape),
    rect(367, 95, 385, 113, kShape),
    // side A
    line(470, 66, 470, 142),
    line(447, 66, 478, 66),
    line(447, 142, 478, 142),
    line(468, 64, 472, 68),
    line(468, 140, 472, 144),
    text("A", 457, 108, 14, 0),
    // side a
    line(447, 95, 447, 113),
    line(424, 95, 455, 95),
    line(424, 113, 455, 113),
    line(445, 93, 449, 97),
    line(445, 111, 449, 115),
    text("a", 436, 108, 14, 0),
    // side B
    line(332, 16, 420, 16),
    line(332, 8, 332, 39),
    line(420, 8, 420, 39),
    line(330, 18, 334, 14),
    line(418, 18, 422, 14),
    text("B", 376, 14, 14, 1),
    // side b
    line(367, 39, 385, 39),
    line(367, 31, 367, 62),
    line(385, 31, 385, 62),
    line(365, 41, 369, 37),
    line(383, 41, 387, 37),
    text("b", 376, 37, 14, 1),
    // a bar of mark 2, parallel to B, then one of mark 1, parallel to A
    line(335, 88, 416, 88, kBar),
    line(335, 88, 345, 82, kBar),
    line(406, 82, 416, 88, kBar),
    line(361, 69, 361, 138, kBar),
    line(361, 69, 367, 79, kBar),
    line(367, 128, 361, 138, kBar),
    // the spread of mark 2 and its mark
    line(350, 69, 350, 138),
    line(348, 90, 352, 86),
    line(350, 69, 346, 77),
    line(350, 69, 354, 77),
    line(350, 138, 346, 130),
    line(350, 138, 354, 130),
    line(350, 100, 300, 100),
    dot(348, 98, 352, 102, kThin),
    circle(278, 89, 300, 111),
    text("2", 290, 106, 18, 1),
    // the spread of mark 1, broken across that of mark 2, and its mark
    line(300, 125, 348, 125),
    line(352, 125, 416, 125),
    line(335, 125, 343, 121),
    line(335, 125, 343, 129),
    line(416, 125, 408, 121),
    line(416, 125, 408, 129),
    line(359, 127, 363, 123),
    circle(278, 114, 300, 136),
    text("1", 290, 131, 18, 1),
};

// Strip footings: four columns up to 308, and the section's width A, wall
// a, the longitudinal bars cut and the marks 1 and 2.
constexpr Shape kStrip[] = {
    text("Semelles filantes", 50, 100, 18, 0),
    head("Largeur", 112, 218, 1, 84, 140),
    head("A (cm)", 112, 234, 1, 84, 140),
    head("Hauteur", 168, 218, 1, 140, 196),
    head("H (cm)", 168, 234, 1, 140, 196),
    head("Longueur", 224, 218, 1, 196, 252),
    head("(m)", 224, 234, 1, 196, 252),
    head("Mur", 280, 218, 1, 252, 308),
    head("a (cm)", 280, 234, 1, 252, 308),
    line(196, 200, 196, 512),
    line(252, 200, 252, 512),
    // width A under the section
    line(592, 183, 693, 183),
    line(592, 160, 592, 191),
    line(693, 160, 693, 191),
    line(590, 185, 594, 181),
    line(691, 185, 695, 181),
    text("A", 643, 180, 14, 1),
    // wall a over the section
    line(630, 72, 655, 72),
    line(628, 74, 632, 70),
    line(653, 74, 657, 70),
    text("a", 643, 69, 14, 1),
    // the longitudinal bars cut by the section
    dot(604, 117, 609, 122, kShape),
    dot(618, 117, 623, 122, kShape),
    dot(636, 117, 641, 122, kShape),
    dot(645, 117, 650, 122, kShape),
    dot(662, 117, 667, 122, kShape),
    dot(676, 117, 681, 122, kShape),
    // mark 1, the transverse bar
    line(688, 90, 707, 90),
    line(679, 112, 688, 90),
    line(679, 112, 677, 103),
    line(679, 112, 686, 105),
    circle(707, 80, 729, 102),
    text("1", 719, 98, 18, 1),
    // mark 2, the longitudinal bars
    line(680, 120, 707, 120),
    circle(707, 109, 729, 131),
    text("2", 719, 127, 18, 1),
};

}  // namespace

void useLandscapePage(WDessin& document) {
  if (!document.MyPSetup) throw Error_Crash::NilObjectException();
  document.MyPSetup->landscape = true;
  document.Init_Dessin();
}

void drawCondensedSheetFrame(const std::string& siteName, const std::string& siteNumber, FoundationKind kind) {
  // The site lines stand left of the legends: the plan of an isolated
  // footing reaches up beside them from x 330, the section common to both
  // kinds from 498.
  const double legend = kind == FoundationKind::Isolated ? 330 : 498;
  for (const auto& [line, y] : {std::pair{"Chantier : " + siteName, 40.0}, std::pair{"N° : " + siteNumber, 70.0}})
    drawText(line, 50, y, output::sizeInColumn(line, 50, 0, 50, legend, 18), 0);
  draw(kTable);
  draw(kSectionLegend);
}

void drawCondensedHeads(FoundationKind kind) {
  if (kind == FoundationKind::Isolated) draw(kIsolated);
  if (kind == FoundationKind::Strip) draw(kStrip);
}
