#pragma once
// Whether a whole drawing object lies inside a region that another drawing
// object defines. The object counts as inside when each of its
// characteristic points passes the region's point test; the stretches of the
// object between those points are never looked at. The points are, by the
// tested object's class:
//   an arc (Objet_Arc): points of its whole circle, whatever its start angle
//     and sweep: the four axis points (centre ± radius along x, then along
//     y), for the oval test also the four diagonal points; the arc test
//     builds its own set (below);
//   a spline (Objet_Spline): its sampled curve LocalPoints as last computed
//     (never its control points), so a spline never sampled is inside;
//   any other object: every point of LPoints (line ends, the two stored box
//     corners, polygon vertices, the text's two points, a texture's box).
// An empty point list is inside every region. Testing stops at the first
// point that fails.
//
// Units: drawing units, y growing downwards; arc angles are degrees from +x
// towards +y, clockwise on the page.
//
// Each test hands a runtime error to Error_Crash::Crash under
// "Geometrie:<its name>" (an arc whose point list is too short, a polygon
// test given another region) and answers false.
#include "drawing/model/objet_dessin.hpp"
#include "drawing/objects/objet_spline.hpp"

// Inside the region's stored bounding box, edges included.
bool Objet_In_Rect(const Objet_Dessin& obj, const Objet_Dessin& region);
// Inside the ellipse inscribed in the region's stored bounding box. Two-corner
// objects are judged by their two stored corners only.
bool Objet_In_Oval(const Objet_Dessin& obj, const Objet_Dessin& region);
// Inside the sector (pie) of the region, read as an arc whatever its class.
// A tested arc must have its centre, its start point and its end point in
// the sector, then each of its circle's axis and diagonal points that lies
// in its own sector. The diagonal points are placed with the divisor
// 1.4142135, which puts them 4.41e-8 × radius beyond the circle: past a
// radius of about 22.673 they fall outside the arc's own sector (which
// allows 0.000001) and are no longer tested.
bool Objet_In_Arc(const Objet_Dessin& obj, const Objet_Dessin& region);
// Inside the closed outline of a polygon region (an Objet_Polygon, else a
// runtime error before anything is changed). The shared edge table
// Geometrie().Tab_EquaDroite is built once for the region and still holds its
// edges afterwards.
bool Objet_In_Polygon(const Objet_Dessin& obj, const Objet_Dessin& region);
// Inside the outline of the spline region's sampled curve, as last computed;
// a point outside the spline's stored box fails at once. The edge table is
// left holding the curve's edges.
bool Objet_In_Spline(const Objet_Dessin& obj, const Objet_Spline& region);
