/*
 * Turns the control points LPoints into the sampled, thinned polyline LocalPoints and draws,
 * bounds and hit-tests that polyline. CalculSpline solves for each coordinate's second
 * derivatives, evaluates the cubic on every segment, and then drops samples that lie near a
 * straight line. Dessine and DoMin_Max both recompute before using the curve. DoClic_On reads
 * LocalPoints as last computed, so it depends on an earlier draw or bound. The free functions
 * point the shared edge table and inside test at the curve.
 */
#include "drawing/objects/objet_spline.hpp"

#include <span>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/error_crash.hpp"

namespace {

// Second derivatives of one coordinate at the control points, the natural
// end conditions M(0) = M(n) = 0, from the tridiagonal system 1, 4, 1 solved
// by forward elimination and back substitution.
std::vector<double> secondDerivatives(std::span<const Point> P, double Point::*coord) {
  const std::size_t n = P.size() - 1;
  std::vector<double> r(n + 1, 0.0), d(n + 1, 0.0), M(n + 1, 0.0);
  for (std::size_t k = 1; k < n; ++k) {
    d[k] = 4;
    // The right side is 6 times the second difference: values 0, 1, 4 give 6 * ((4 - 1) - (1 - 0))
    // = 12.
    r[k] = 6 * ((P[k + 1].*coord - P[k].*coord) - (P[k].*coord - P[k - 1].*coord));
  }
  // Each step removes the sub-diagonal 1 of row k + 1 using row k, dividing by its reduced pivot
  // d[k].
  for (std::size_t k = 1; k + 2 <= n; ++k) {
    r[k + 1] = r[k + 1] - r[k] / d[k];
    d[k + 1] = d[k + 1] - 1 / d[k];
  }
  // Back substitution starts from M[n] = 0. Testing k >= 1 before the decrement ends the unsigned
  // loop at 0, so n = 1 runs no step and leaves M all zero.
  for (std::size_t k = n - 1; k >= 1; --k) M[k] = (r[k] - M[k + 1]) / d[k];
  return M;
}

}  // namespace

void Objet_Spline::CalculSpline(double) {
  Error_Crash::Guard("Objet_Spline:CalculSpline", [&] {
    LocalPoints.clear();
    if (LPoints.empty()) return;
    const std::span<const Point> P = LPoints;
    const std::size_t n = P.size() - 1;
    std::vector<Point> sampled;
    sampled.reserve(40 * n + 1);
    if (n >= 1) {
      const std::vector<double> Mx = secondDerivatives(P, &Point::x);
      const std::vector<double> My = secondDerivatives(P, &Point::y);
      for (std::size_t j = 0; j < n; ++j) {
        sampled.push_back(P[j]);
        const double jd = static_cast<double>(j);
        double u = jd;
        for (int step = 0; step < 39; ++step) {
          // t comes from repeated addition, so the samples drift slightly from exact multiples of
          // 0.025.
          u = u + 0.025;
          const double t = u - jd;
          const double s = 1 - t;
          // These are the cubic correction weights, which vanish at both ends: at t = 0.5, a = b =
          // 0.125 - 0.5 = -0.375.
          const double a = s * s * s - s;
          const double b = t * t * t - t;
          sampled.push_back({(Mx[j] * a + Mx[j + 1] * b) / 6 + (P[j].x * s + P[j + 1].x * t),
                             (My[j] * a + My[j + 1] * b) / 6 + (P[j].y * s + P[j + 1].y * t)});
        }
      }
    }
    // With a single control point, n is 0 and the curve is just that point.
    sampled.push_back(P[n]);

    // Thinning in one walk: each point is judged against the last point
    // kept and the point after it; the last two points always stay.
    const std::size_t N = sampled.size();
    LocalPoints.push_back(sampled[0]);
    std::size_t i = 1;
    // The condition i + 2 < N keeps sampled[i + 1] in range and stops before the last two samples.
    // For N = 1 neither loop runs.
    for (; i + 2 < N; ++i) {
      const Point& k = LocalPoints.back();
      const Point& next = sampled[i + 1];
      if (!Point_In_Line(sampled[i].x, sampled[i].y, k.x, k.y, next.x, next.y, 0.1)) LocalPoints.push_back(sampled[i]);
    }
    for (; i < N; ++i) LocalPoints.push_back(sampled[i]);
  });
}

void Objet_Spline::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_Spline:Dessine", [&] {
    CalculSpline(zoom);
    drawOutline(g, LocalPoints, xoff, yoff, zoom);
  });
}

void Objet_Spline::DoMin_Max() {
  Error_Crash::Guard("Objet_Spline:DoMin_Max", [&] {
    CalculSpline(1.0);
    setBoxFromPoints(LocalPoints);
  });
}

void Objet_Spline::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_Spline:Fichier_Texte2", [&] { writeRecord(stream); });
}

bool Objet_Spline::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Spline:Clic_on", false, [&] {
    return hitOutline(LocalPoints, x, y, tol, [&] {
      Construc_TabEquaDroite(*this);
      return Point_In_Spline(x, y, *this);
    });
  });
}

bool Objet_Spline::DoCentre_Near(double) { return false; }

void Construc_TabEquaDroite(const Objet_Spline& spline) { Construc_TabEquaDroite(spline.LocalPoints); }

bool Point_In_Spline(double x, double y, const Objet_Spline& spline) {
  return Point_In_Spline(x, y, spline, spline.LocalPoints);
}
