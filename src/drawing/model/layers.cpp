/*
 * Reads and writes the TAB-separated lines of layers and layouts in the drawing document file, and
 * keeps each layer's colour swatch. Layer's Init and Lit_Fichier both end by redrawing the swatch
 * through drawSwatch, so the picture must exist before that call. Layer's routines run under
 * Error_Crash::Guard. Layout::Lit_Fichier splits its line itself and appends to the layer numbers
 * already held.
 */
#include "drawing/model/layers.hpp"

#include "drawing/model/error_crash.hpp"
#include "drawing/model/file_values.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace {
std::string flag(bool b) { return b ? "1" : "0"; }
}  // namespace

void Layer::drawSwatch() {
  platform::Graphics& g = ColorPict->graphics();
  g.setForeColor(PaletteColor(0));
  g.drawRect(0, 0, 12, 12);
  g.setForeColor(PaletteColor(Couleur));
  g.fillRect(1, 1, 10, 10);
}

void Layer::Init(std::int64_t, double scale, const std::string& name) {
  Error_Crash::Guard("Layer:Init", [&] {
    Couleur = 7;
    Fl_Visible = true;
    Fl_Color = false;
    Fl_Actif = false;
    Scale = scale;
    Name = name;
    ColorPict = platform::newPicture(12, 12, 8);
    drawSwatch();
  });
}

std::string Layer::Fichier_Texte() const {
  return Error_Crash::Guard("Layer:Fichier_Texte", std::string{}, [&] {
    // Writes six fields in the order Lit_Fichier reads them for version 2 and later; only the name
    // is passed through FileFieldValue.
    return FileFieldValue(Name) + "\t" + platform::roundTripText(Scale) + "\t" + std::to_string(Couleur) + "\t" +
           flag(Fl_Actif) + "\t" + flag(Fl_Visible) + "\t" + flag(Fl_Color);
  });
}

void Layer::Lit_Fichier(const std::string& line, double version) {
  Error_Crash::Guard("Layer:Lit_Fichier", [&] {
    auto field = [&](std::int64_t n) { return platform::nthField(line, "\t", n); };
    Name = field(1);
    Scale = platform::val(field(2));
    std::int64_t firstFlag;
    // A version 1 line takes its flags from fields 6, 7 and 8 and skips fields 3 to 5; its colour
    // is fixed at 255.
    if (version >= 2) {
      Couleur = platform::truncToInt(platform::val(field(3)));
      firstFlag = 4;
    } else {
      Couleur = 255;
      firstFlag = 6;
    }
    Fl_Actif = field(firstFlag) == "1";
    Fl_Visible = field(firstFlag + 1) == "1";
    Fl_Color = field(firstFlag + 2) == "1";
    // Init always makes the picture, but a layer read without Init gets one here, so drawSwatch
    // has somewhere to draw.
    if (!ColorPict) ColorPict = platform::newPicture(12, 12, 8);
    drawSwatch();
  });
}

std::string Layout::Fichier_Texte() const {
  return Error_Crash::Guard("Layout:Fichier_Texte", std::string{}, [&] {
    std::string out = FileFieldValue(Name) + "\t" + std::to_string(Activ_Layer) + "\t" +
                      std::to_string(static_cast<std::int64_t>(Tab_Num_Layers.size()) - 1);
    for (std::int64_t n : Tab_Num_Layers) {
      out += '\t';  // appended apart: GCC 12 warns falsely on "\t" + std::string&& at -O3
      out += std::to_string(n);
    }
    return out;
  });
}

void Layout::Lit_Fichier(const std::string& line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  // A field past the end of the line reads as empty text.
  auto field = [&](std::size_t n) { return n <= fields.size() ? fields[n - 1] : std::string{}; };
  auto number = [&](std::size_t n) { return platform::truncToInt(platform::val(field(n))); };
  Name = field(1);
  Activ_Layer = number(2);
  std::int64_t last = number(3);
  // Only the fields the line holds: a damaged count must not append without
  // end.
  const std::int64_t present = static_cast<std::int64_t>(fields.size()) - 3;
  // "A\t2\t1\t5\t7" holds two numbers after its three fields, so present is 2 and the numbers 5
  // and 7 are appended; a last index of 9 would still append only those two.
  for (std::int64_t i = 0; i <= last && i < present; ++i)
    Tab_Num_Layers.push_back(number(static_cast<std::size_t>(i) + 4));
}
