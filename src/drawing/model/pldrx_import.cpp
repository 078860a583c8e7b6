#include <filesystem>
#include <fstream>
#include <optional>

#include "drawing/model/error_crash.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace {

// The file cannot be read, or a count in it is beyond all reason.
struct DamagedFile {};

// Reads the preferences file line by line (CR, LF or CR LF end a line).
// Past the end of the file every line reads as empty text, as the CAD
// application's own reader gives it; lines are cut at a length no
// preference value comes near.
class PrefReader {
 public:
  explicit PrefReader(const std::filesystem::path& path) : in_(path, std::ios::binary) {
    if (!in_) throw DamagedFile{};
  }

  std::string next() {
    std::string line;
    if (atEnd()) return line;
    constexpr std::size_t kMaxLine = 64 * 1024;
    for (;;) {
      int c = in_.get();
      if (c == EOF) break;
      if (c == '\n') break;
      if (c == '\r') {
        if (in_.peek() == '\n') in_.get();
        break;
      }
      if (line.size() < kMaxLine) line += static_cast<char>(c);
    }
    if (in_.bad()) throw DamagedFile{};
    return line;
  }

  bool atEnd() {
    if (in_.bad()) throw DamagedFile{};
    return in_.peek() == EOF;
  }

  std::int64_t integer() { return platform::truncToInt(platform::val(next())); }
  double real() { return platform::val(next()); }
  bool flag() { return next() == "1"; }
  std::string text() { return next(); }
  void skip(int n) {
    for (int i = 0; i < n; ++i) next();
  }

 private:
  std::ifstream in_;
};

// The number of entries of a list whose last index is `last`: none for a
// negative index; a count beyond kMaxPrefListEntries marks the file damaged.
std::int64_t entries(std::int64_t last) {
  if (last < 0) return 0;
  if (last >= kMaxPrefListEntries) throw DamagedFile{};
  return last + 1;
}

// The text after the first 14 characters (code points) of the header.
std::string afterFourteen(const std::string& header) {
  std::size_t chars = 0, i = 0;
  while (i < header.size() && chars < 14) {
    ++i;
    while (i < header.size() && (static_cast<unsigned char>(header[i]) & 0xC0) == 0x80) ++i;
    ++chars;
  }
  return chars < 14 ? std::string{} : header.substr(i);
}

// Degrees per radian as the preferences file format rounds it (not 180/pi):
// imported angles must convert exactly as the CAD application converts them.
constexpr double kRadiansToDegrees = 57.295779513082;

void dimensionFallback(WDModule1State& m) {
  // Summed in floating point: the lengths are checked for their range only
  // once the whole file is read, and a sum of three integers could overflow.
  if (static_cast<double>(m.Cote_L1) + static_cast<double>(m.Cote_L2) + static_cast<double>(m.Cote_L3) == 0) {
    m.Cote_L1 = 5;
    m.Cote_L2 = 15;
    m.Cote_L3 = 0;
    m.Cote_L2Fixed = true;
    m.Cote_AfficheU = false;
    m.Cote_Fleche.A_gauche = true;
    m.Cote_Fleche.A_droite = true;
    m.Cote_Unite = 1.0;
    m.Cote_Nb_virgule = 6;
  }
}

void readCoteFleche(PrefReader& r, WDModule1State& m) {
  m.Cote_Fleche.Type = r.integer();
  m.Cote_Fleche.Angle = r.real();
  m.Cote_Fleche.Longueur = r.integer();
  m.Cote_Fleche.A_gauche = true;
  m.Cote_Fleche.A_droite = true;
}

void readRows(PrefReader& r, WDModule1State& m, bool radians) {
  auto field = [](const std::string& line, int n) { return platform::nthField(line, "\t", n); };
  auto num = [&](const std::string& line, int n) { return platform::val(field(line, n)); };
  for (auto& p : m.Tab_Pointille) {
    std::string l = r.next();
    p.Affecte(num(l, 1), num(l, 2), num(l, 3), num(l, 4));
  }
  for (auto& f : m.Tab_Fleche) {
    std::string l = r.next();
    double angle = num(l, 3);
    if (radians) angle = angle * kRadiansToDegrees;
    f.Affecte(platform::truncToInt(num(l, 1)), platform::truncToInt(num(l, 2)), angle);
  }
  for (auto& h : m.Tab_Hachure) {
    std::string l = r.next();
    double angle = num(l, 1);
    if (radians) angle = angle * kRadiansToDegrees;
    h.Affecte(angle, num(l, 2), num(l, 3), field(l, 4) == "1");
  }
}

// A list entry is read while it begins within the file; past the end only
// the first entry is read (from empty lines), as a count line past the end
// reads 0 and so asks for exactly one entry.
bool entryAvailable(PrefReader& r, std::int64_t index) { return index == 0 || !r.atEnd(); }

void readAngles(PrefReader& r, WDModule1State& m) {
  std::int64_t n = entries(r.integer());
  m.Tab_ConstrainAngle.clear();
  for (std::int64_t i = 0; i < n && entryAvailable(r, i); ++i) m.Tab_ConstrainAngle.push_back(r.real());
}

void readTextures(PrefReader& r, WDModule1State& m) {
  for (auto& t : m.Tab_Textures) {
    std::int64_t n = entries(r.integer());
    if (n == 0) continue;  // a negative last index: the tile stays as it was
    t.TabLines.clear();
    t.Pasdeduplication.x = r.real();
    t.Pasdeduplication.y = r.real();
    for (std::int64_t k = 0; k < n && entryAvailable(r, k); ++k) {
      double x1 = r.real();
      double y1 = r.real();
      double x2 = r.real();
      double y2 = r.real();
      t.New_Line(x1, y1, x2, y2);
    }
  }
}

void read210(PrefReader& r, WDModule1State& m) {
  r.skip(12);  // lines 2-13
  m.Cote_L1 = r.integer();
  m.Cote_L2 = r.integer();
  m.Cote_L3 = r.integer();
  m.Cote_L2Fixed = r.flag();
  m.Cote_AfficheU = r.flag();
  readCoteFleche(r, m);
  m.Cote_Nb_virgule = r.integer();
  m.Cote_Unite = r.real();
  dimensionFallback(m);
  m.G_Pas_Grille = r.real();
  m.G_Unite = r.real();
  m.G_Unite_Angle = r.real();
  m.G_Nb_virgule = r.integer();
  m.G_Fl_Affiche_Unite = r.flag();
  m.G_Fl_DessinePage = r.flag();
  m.G_Echelle = r.real();
  readRows(r, m, true);
}

void read250(PrefReader& r, WDModule1State& m) {
  r.skip(19);  // lines 2-20
  m.Cote_L1 = r.integer();
  m.Cote_L2 = r.integer();
  m.Cote_L3 = r.integer();
  m.Cote_L2Fixed = r.flag();
  m.Cote_AfficheU = r.flag();
  readCoteFleche(r, m);
  m.Cote_Nb_virgule = r.integer();
  m.Cote_Unite = r.real();
  dimensionFallback(m);
  m.Cote_TextFont = r.text();
  m.Cote_TextSize = r.integer();
  m.Cote_LineSize = r.real();
  m.G_Pas_Grille = r.real();
  m.G_Unite = r.real();
  m.G_Unite_Angle = r.real();
  m.G_Nb_virgule = r.integer();
  m.G_Fl_Affiche_Unite = r.flag();
  m.G_Fl_DessinePage = r.flag();
  m.G_Echelle = r.real();
  m.PTTA_Type = r.integer();
  m.PTTA_Fleche.Type = r.integer();
  m.PTTA_Fleche.Angle = r.real();
  m.PTTA_Fleche.Longueur = r.integer();
  m.PTTA_TextFont = r.text();
  m.PTTA_TextSize = r.integer();
  m.PTTA_LineSize = r.real();
  readAngles(r, m);
  readRows(r, m, false);
  readTextures(r, m);
}

void readLater(PrefReader& r, WDModule1State& m, double v) {
  r.skip(19);  // lines 2-20
  if (v > 3.09) r.skip(3);
  m.Cote_L1 = r.integer();
  m.Cote_L2 = r.integer();
  m.Cote_L3 = r.integer();
  m.Cote_L2Fixed = r.flag();
  m.Cote_AfficheU = r.flag();
  readCoteFleche(r, m);
  m.Cote_Nb_virgule = r.integer();
  if (v > 3.01) m.Cote_Frac_Denominator = r.integer();
  m.Cote_Unite = r.real();
  dimensionFallback(m);
  m.Cote_TextFont = r.text();
  m.Cote_TextSize = r.integer();
  m.Cote_LineSize = r.real();
  m.Cote_Flag_nozero = v > 3 ? r.flag() : false;
  if (v > 3.01) {
    m.Cote_Flag_Tournetexte = r.flag();
    m.Cote_Tolerance = r.integer();
    m.Cote_Tolerance_String1 = r.text();
    m.Cote_Tolerance_String2 = r.text();
  }
  m.G_Pas_Grille = r.real();
  m.G_Unite = r.real();
  m.G_Unite_Angle = r.real();
  m.G_Nb_virgule = r.integer();
  if (v > 3.01) m.G_Frac_Denominator = r.integer();
  m.G_Fl_Affiche_Unite = r.flag();
  m.G_Fl_DessinePage = r.flag();
  m.G_Echelle = r.real();
  m.G_RoundPen = r.flag();
  m.PTTA_Type = r.integer();
  m.PTTA_Fleche.Type = r.integer();
  m.PTTA_Fleche.Angle = r.real();
  m.PTTA_Fleche.Longueur = r.integer();
  m.PTTA_TextFont = r.text();
  m.PTTA_TextSize = r.integer();
  m.PTTA_LineSize = r.real();
  readAngles(r, m);
  readRows(r, m, false);
  readTextures(r, m);
}

// Every imported number within the range its use needs: a count of decimals
// or a text size that reaches a formatter or a font, a length or step that
// reaches a loop, any value that reaches an integer conversion. A value
// outside its range keeps the value it had before the import (the built-in
// one).
template <class T>
void within(T& value, const T& before, double lo, double hi) {
  const double v = static_cast<double>(value);
  if (!(v >= lo && v <= hi)) value = before;
}

void keepInRange(WDModule1State& m, const WDModule1State& before) {
  constexpr double kLength = 1e6;  // drawing units: lengths, steps, coordinates
  constexpr double kAngle = 3600;  // degrees
  constexpr double kCode = 1000;   // style codes and modes
  auto arrow = [&](TFleche& f, const TFleche& b) {
    within(f.Type, b.Type, 0, kCode);
    within(f.Longueur, b.Longueur, 0, kLength);
    within(f.Angle, b.Angle, -kAngle, kAngle);
  };
  within(m.Cote_L1, before.Cote_L1, -kLength, kLength);
  within(m.Cote_L2, before.Cote_L2, -kLength, kLength);
  within(m.Cote_L3, before.Cote_L3, -kLength, kLength);
  arrow(m.Cote_Fleche, before.Cote_Fleche);
  within(m.Cote_Unite, before.Cote_Unite, -kLength, kLength);
  within(m.Cote_Nb_virgule, before.Cote_Nb_virgule, 0, 20);
  within(m.Cote_Frac_Denominator, before.Cote_Frac_Denominator, 0, kLength);
  within(m.Cote_TextSize, before.Cote_TextSize, 0, kCode);
  within(m.Cote_LineSize, before.Cote_LineSize, 0, kCode);
  within(m.Cote_Tolerance, before.Cote_Tolerance, 0, kCode);
  within(m.G_Pas_Grille, before.G_Pas_Grille, 0, kLength);
  within(m.G_Echelle, before.G_Echelle, -kLength, kLength);
  within(m.G_Unite, before.G_Unite, -kLength, kLength);
  within(m.G_Unite_Angle, before.G_Unite_Angle, -kLength, kLength);
  within(m.G_Nb_virgule, before.G_Nb_virgule, 0, 20);
  within(m.G_Frac_Denominator, before.G_Frac_Denominator, 0, kLength);
  within(m.PTTA_Type, before.PTTA_Type, 0, kCode);
  arrow(m.PTTA_Fleche, before.PTTA_Fleche);
  within(m.PTTA_TextSize, before.PTTA_TextSize, 0, kCode);
  within(m.PTTA_LineSize, before.PTTA_LineSize, 0, kCode);
  for (std::size_t i = 0; i < m.Tab_Pointille.size(); ++i) {
    TPointille& p = m.Tab_Pointille[i];
    const TPointille& b = before.Tab_Pointille[i];
    for (auto field : {&TPointille::dl1, &TPointille::de1, &TPointille::dl2, &TPointille::de2})
      within(p.*field, b.*field, 0, kLength);
  }
  for (std::size_t i = 0; i < m.Tab_Fleche.size(); ++i) arrow(m.Tab_Fleche[i], before.Tab_Fleche[i]);
  for (std::size_t i = 0; i < m.Tab_Hachure.size(); ++i) {
    THachure& h = m.Tab_Hachure[i];
    const THachure& b = before.Tab_Hachure[i];
    within(h.Angle, b.Angle, -kAngle, kAngle);
    within(h.Space1, b.Space1, 0, kLength);
    within(h.Space2, b.Space2, 0, kLength);
  }
  for (double a : m.Tab_ConstrainAngle)
    if (!(a >= -kAngle && a <= kAngle)) {
      m.Tab_ConstrainAngle = before.Tab_ConstrainAngle;
      break;
    }
  // A tile with one point out of range keeps its previous segments and steps.
  for (std::size_t i = 0; i < m.Tab_Textures.size(); ++i) {
    const TTexture& t = m.Tab_Textures[i];
    auto inRange = [&](double v) { return v >= -kLength && v <= kLength; };
    bool ok = inRange(t.Pasdeduplication.x) && inRange(t.Pasdeduplication.y);
    for (const TLine& l : t.TabLines)
      ok = ok && inRange(l.Pt1.x) && inRange(l.Pt1.y) && inRange(l.Pt2.x) && inRange(l.Pt2.y);
    if (!ok) m.Tab_Textures[i] = before.Tab_Textures[i];
  }
}

// The preferences file to read, if any.
std::optional<std::filesystem::path> findFile() {
  platform::Backend& b = platform::backend();
  std::filesystem::path folder = b.folder(platform::Folder::Preferences);
  if (folder.empty()) folder = b.folder(platform::Folder::System);
  if (folder.empty()) return std::nullopt;
  for (const char* name : {"PlandrexPrefV3.50", "PlandrexPrefV3.10", "PlandrexPrefV3", "PlandrexPref"}) {
    std::error_code ec;
    std::filesystem::path item = folder / name;
    if (std::filesystem::exists(item, ec)) return item;
  }
  return std::nullopt;
}

void importFile(const std::filesystem::path& path) {
  // Read into a copy, so that a damaged file leaves every setting as it was.
  WDModule1State staged = WDModule1();
  try {
    PrefReader r(path);
    std::string header = r.next();
    double v = platform::val(afterFourteen(header));
    if (header == "PlandrexPref V2.10")
      read210(r, staged);
    else if (header == "PlandrexPref V2.50")
      read250(r, staged);
    else if (v > 2.5)
      readLater(r, staged, v);
    else
      return;
  } catch (const DamagedFile&) {
    return;
  }
  keepInRange(staged, WDModule1());
  WDModule1() = std::move(staged);
}

void checks(WDModule1State& m) {
  if (m.G_Echelle <= 0) m.G_Echelle = 1.0;
  const double u = m.G_Unite;
  if (!(u == 0.001 || u == 1 || u == 100 || u == 1000 || u == -1 || u == -2 || u == -3 || u == -4 || u == -5)) {
    m.G_Pas_Grille = 2.8346457;
    m.G_Unite = 1.0;
    m.G_Unite_Angle = 2.0;
    m.G_Nb_virgule = 4;
    m.G_Frac_Denominator = 64;
    m.G_Fl_Affiche_Unite = false;
  }
}

}  // namespace

void Lit_Pref_PLDRX() {
  Error_Crash::Guard("App1:Lit_Preferences", [] {
    if (auto path = findFile()) importFile(*path);
    checks(WDModule1());
  });
}
