#include "drawing/edit/texture_fill.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/line_crossings.hpp"
#include "drawing/edit/outline_clipping.hpp"
#include "drawing/edit/shape_fill.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "platform/numbers.hpp"

namespace {

// More clipper calls than this only come from a step far too small for the
// shape: the steps are read from a preferences file the user can change.
constexpr double kMaxClipperCalls = 10000000;

void polygonClipper(WDessin& d, const Objet_Dessin& shape, double, double x1, double y1, double x2, double y2) {
  AddToTextureWithPolygon(d, shape, x1, y1, x2, y2);
}

void splineClipper(WDessin& d, const Objet_Dessin& shape, double, double x1, double y1, double x2, double y2) {
  AddToTextureWithSpline(d, dynamic_cast<const Objet_Spline&>(shape), x1, y1, x2, y2);
}

bool validTexture(std::int64_t texture) {
  return texture >= 0 && texture < static_cast<std::int64_t>(WDModule1().Tab_Textures.size());
}

bool validShape(const WDessin& d, std::int64_t index) {
  return index >= 1 && index <= d.Dim_Liste && index < static_cast<std::int64_t>(d.Liste_Objet.size()) &&
         d.Liste_Objet[static_cast<std::size_t>(index)] != nullptr;
}

// The clipper for the shape's kind; the kinds tested are unrelated classes.
TileClipper clipperFor(const Objet_Dessin& shape, const TileClippers& clippers) {
  switch (shape.Type()) {
    case ObjectType::Oval:
      return clippers.oval;
    case ObjectType::Arc:
      return clippers.arc;
    case ObjectType::Polygon:
      return clippers.polygon;
    case ObjectType::Spline:
      return clippers.spline;
    default:
      return clippers.rect;
  }
}

// Builds the edge table of a polygon or spline shape for its clipper.
void buildEdges(const Objet_Dessin& shape) {
  if (shape.Type() == ObjectType::Polygon)
    Construc_TabEquaDroite(shape);
  else if (shape.Type() == ObjectType::Spline)
    Construc_TabEquaDroite(dynamic_cast<const Objet_Spline&>(shape));
}

// The columns and rows of the tiling of a box: the whole steps within its
// width and height, plus one; none for steps or a box that tile nothing.
struct Grid {
  double columns = 0;
  double rows = 0;
};

Grid grid(double x1, double y1, double x2, double y2, const TTexture& entry) {
  const double sx = entry.Pasdeduplication.x;
  const double sy = entry.Pasdeduplication.y;
  const double w = x2 - x1;
  const double h = y2 - y1;
  if (!(sx > 0 && sy > 0 && w > 0 && h > 0)) return {};
  if (!std::isfinite(sx) || !std::isfinite(sy)) return {};
  if (entry.TabLines.empty()) return {};
  return {std::trunc(w / sx) + 1, std::trunc(h / sy) + 1};
}

// The tiling of tile() through the outline of a polygon or a spline, one
// row of tiles at a time against the edges that reach that row: the same
// clipper calls in the same order, with the same pieces.
void tileOutline(WDessin& d, double x1, double y1, std::int64_t n, std::int64_t m, const TTexture& entry,
                 const Objet_Dessin& shape) {
  const double sx = entry.Pasdeduplication.x;
  const double sy = entry.Pasdeduplication.y;
  const std::vector<TLine>& lines = entry.TabLines;
  // Row k lies at the same y in every column: the same additions make it.
  std::vector<std::pair<double, double>> rows;
  double oy = y1 - sy;
  for (std::int64_t k = 0; k <= m; ++k) {
    oy += sy;
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    for (const TLine& l : lines) {
      for (const double y : {l.Pt1.y + oy, l.Pt2.y + oy}) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    rows.emplace_back(top, bottom);
  }
  const OutlineTiles tiles(shape, rows);
  double ox = x1 - sx;
  for (std::int64_t i = 0; i <= n; ++i) {
    ox += sx;
    oy = y1 - sy;
    for (std::int64_t k = 0; k <= m; ++k) {
      oy += sy;
      for (const TLine& l : lines)
        tiles.add(d, static_cast<std::size_t>(k), l.Pt1.x + ox, l.Pt1.y + oy, l.Pt2.x + ox, l.Pt2.y + oy);
    }
  }
}

void tile(WDessin& d, double x1, double y1, double x2, double y2, const TTexture& entry, const Objet_Dessin& shape,
          const TileClippers& clippers) {
  const double sx = entry.Pasdeduplication.x;
  const double sy = entry.Pasdeduplication.y;
  const std::vector<TLine>& lines = entry.TabLines;
  const auto [columns, rows] = grid(x1, y1, x2, y2, entry);
  if (!(columns > 0)) return;
  if (!(columns * rows * static_cast<double>(lines.size()) <= kMaxClipperCalls)) return;
  const std::int64_t n = platform::truncToInt(columns) - 1;
  const std::int64_t m = platform::truncToInt(rows) - 1;

  const double tol = ZoomTolerance(d);
  const TileClipper clip = clipperFor(shape, clippers);
  if ((clip == polygonClipper && shape.Type() == ObjectType::Polygon) ||
      (clip == splineClipper && shape.Type() == ObjectType::Spline)) {
    tileOutline(d, x1, y1, n, m, entry, shape);
    return;
  }
  double ox = x1 - sx;
  for (std::int64_t i = 0; i <= n; ++i) {
    ox += sx;
    double oy = y1 - sy;
    for (std::int64_t k = 0; k <= m; ++k) {
      oy += sy;
      for (const TLine& l : lines) clip(d, shape, tol, l.Pt1.x + ox, l.Pt1.y + oy, l.Pt2.x + ox, l.Pt2.y + oy);
    }
  }
}

}  // namespace

const TileClippers& StandardTileClippers() {
  static const TileClippers standard{AddToTextureWithRect, AddToTextureWithOval, AddToTextureWithArc, polygonClipper,
                                     splineClipper};
  return standard;
}

void Texture_Rect(WDessin& document, double x1, double y1, double x2, double y2, std::int64_t texture,
                  std::int64_t index) {
  Texture_Rect(document, x1, y1, x2, y2, texture, index, StandardTileClippers());
}

void Texture_Rect(WDessin& document, double x1, double y1, double x2, double y2, std::int64_t texture,
                  std::int64_t index, const TileClippers& clippers) {
  Error_Crash::Guard("WDessin:Texture_Rect", [&] {
    WDessin& d = document;
    if (!validTexture(texture) || !validShape(d, index)) return;
    const TTexture& entry = WDModule1().Tab_Textures[static_cast<std::size_t>(texture)];
    const Objet_Dessin& shape = *d.Liste_Objet[static_cast<std::size_t>(index)];
    buildEdges(shape);
    tile(d, x1, y1, x2, y2, entry, shape, clippers);
    d.NbSelected = 0;
    d.Liste_Selected.assign(1, 0);
    Geometrie().Tab_EquaDroite.redim(-1);
  });
}

void DoTextures(WDessin& document, std::int64_t texture) {
  Error_Crash::Guard("WDessin:DoTextures", [&] {
    if (!validTexture(texture)) return;
    const TTexture& entry = WDModule1().Tab_Textures[static_cast<std::size_t>(texture)];
    fill_detail::FillSelectedShapes(
        document,
        [&](Objet_Dessin& s, std::int64_t index, const std::string&) {
          Texture_Rect(document, s.Min_x, s.Min_y, s.Max_x, s.Max_y, texture, index);
        },
        [&](const Objet_Dessin& s, const std::string&) {
          // Each tile segment is one call of its shape's clipper.
          const Grid g = grid(s.Min_x, s.Min_y, s.Max_x, s.Max_y, entry);
          const double segments = g.columns * g.rows * static_cast<double>(entry.TabLines.size());
          return fill_detail::FillCount{segments, segments};
        });
  });
}
