#pragma once
// The small value records of the drawing engine: a location and a straight
// segment. Coordinates are drawing units (points of 1/72 inch), x growing to
// the right and y growing downwards.

// One location of a drawing; a new Point is (0, 0).
struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

// One straight segment of a texture tile. Its two ends are distinct values:
// setting one never changes the other.
struct TLine {
  Point Pt1;
  Point Pt2;

  // Sets both ends, first Pt1 then Pt2; equal ends give a segment of length
  // zero, stored as given.
  void Affecte(double x1, double y1, double x2, double y2) {
    Pt1.x = x1;
    Pt1.y = y1;
    Pt2.x = x2;
    Pt2.y = y2;
  }

  friend bool operator==(const TLine&, const TLine&) = default;
};
