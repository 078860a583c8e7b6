#pragma once
// Pieces that several drawing-object classes share: the bounding box taken
// from the defining points, the value lines and blocks of the object records
// in the drawing document file, the round-pen setting of the active drawing
// document, and the thick segment drawn as a band with square or round caps.
//
// Units: drawing units (points), y growing downwards; device positions are
// (coordinate + offset) × zoom.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "drawing/model/objet_dessin.hpp"
#include "drawing/model/records.hpp"
#include "drawing/model/styles.hpp"
#include "platform/graphics.hpp"
#include "platform/text.hpp"

// ---- bounding box ----

// Sets the object's Min_x, Min_y, Max_x, Max_y to the box of the points,
// starting from the first point (so a shape lying wholly at negative
// coordinates gets its true box). No point raises
// Error_Crash::OutOfBoundsException.
void setBoundingBox(Objet_Dessin& object, std::span<const Point> points);

// ---- object records: one value a line ----

// A Double in the file's one locale-independent form ("NaN" for not a number).
void writeDouble(platform::TextOutputStream& stream, double value);
// An Integer in decimal digits, "-" before a negative value.
void writeInteger(platform::TextOutputStream& stream, std::int64_t value);
// "1" for true, "0" for false.
void writeBoolean(platform::TextOutputStream& stream, bool value);
// The dash block: "1" then dl1, de1, dl2, de2 when dashed, else "0". A dashed
// object without a pattern raises Error_Crash::NilObjectException after the
// "1" line.
void writeDashBlock(platform::TextOutputStream& stream, bool dashed, const std::optional<TPointille>& pattern);
// The group block: "1" then the first group number when grouped, else "0".
void writeGroupBlock(platform::TextOutputStream& stream, const Objet_Dessin& object);
// The end-mark block: "1" then Type, Angle, Longueur, A_gauche, A_droite
// when the object has an end-mark style (whatever its two flags), else "0".
void writeEndMarkBlock(platform::TextOutputStream& stream, const std::optional<TFleche>& arrow);
// The head of an object record: its type code, line width, object scale and
// line colour.
void writeRecordHead(platform::TextOutputStream& stream, ObjectType type, double width, double scale,
                     std::int64_t colour);
// The fields a box record (rectangle, oval, rounded rectangle) starts with
// after its head: the two corners, then the fill colour and the fill flag.
void writeBoxFields(platform::TextOutputStream& stream, const Objet_Dessin& object, std::int64_t fillColour,
                    bool filled);
// The tail of an object record: the group block, the end-mark block ("0" for
// an object without end marks) and the layer.
void writeRecordTail(platform::TextOutputStream& stream, const Objet_Dessin& object,
                     const std::optional<TFleche>& arrow = std::nullopt);

// ---- moving ----

// The move of an object defined by two points (a line, a text): both points
// by (dx, dy) drawing units, the box taken again, and the object drawn in
// the view when redraw is true. A runtime error goes to the crash report
// under `location`.
void moveTwoPointObject(Objet_Dessin& object, const char* location, double dx, double dy, platform::Graphics& g,
                        std::int64_t xoff, std::int64_t yoff, double zoom, bool redraw);

// ---- drawing ----

// Whether thick lines get round caps: the RoundPen of the active drawing
// document; square caps while no drawing document is active.
bool activeRoundPen();

// The band of a thick segment from A to B (device pixels, unrounded), h (half
// the width) on either side. C1 and C3 lie on the left of the travel from A
// to B as seen on the page (y down), C2 and C4 on its right; C1, C2 at A and
// C3, C4 at B. phi is the direction, in the sin/cos convention of the band
// (a point at angle α around M is M + h × (sin α, cos α)), from A to C1.
struct Band {
  platform::GPoint C1, C2, C3, C4;
  double phi = 0;
};
Band segmentBand(double ax, double ay, double bx, double by, double h);

// The cap polygons of a band: half discs of radius h, 21 vertices each (the
// two band corners and 19 points 9 degrees apart), rounded to whole pixels.
// The start cap runs from C2 round the back of A to C1; the end cap from C3
// round the front of B to C4.
std::vector<platform::GPoint> startCap(const Band& band, double ax, double ay, double h);
std::vector<platform::GPoint> endCap(const Band& band, double bx, double by, double h);

// Draws the thick segment p0-p1 (drawing units) in the view (offsets, zoom)
// with pixel width w (2 or more) in g's current colour. Square caps lengthen
// the band by w/2 beyond each end along the segment (a segment of length 0
// becomes a w × w square); round caps leave the band between the end points
// and fill a half disc at each end after it. A solid body is one filled
// polygon, vertices rounded to whole pixels; a dashed body goes to the thick
// dashed walk, whose pattern the caller has started. The caps are always
// solid.
void drawThickSegment(platform::Graphics& g, const Point& p0, const Point& p1, std::int64_t xoff, std::int64_t yoff,
                      double zoom, double w, bool roundCaps, bool dashed);
