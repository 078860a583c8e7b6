#include "support/sheet_inspection.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_string.hpp"
#include "output/sheet/sheet_check.hpp"
#include "platform/numbers.hpp"

namespace testsupport {
namespace {

// Positions are computed, then drawn: closer than this is touching.
constexpr double kTouch = 0.01;
// The printed mass has two decimals.
constexpr double kMassTolerance = 0.01;
// What a line may not cross of a text: its inked height. Capitals, figures
// and accented small letters reach 0.8 of the text size above the baseline;
// what the font's ascent adds above that is blank (a mark's figure stands
// 6 points under the top of its 14-point box).
constexpr double kInkedHeight = 0.8;
// How far above its baseline a text's letters reach at the most, accented
// capitals included, in sizes.
constexpr double kLetterHeight = 1;
// Between the words of a bar line, in any face: with the side bearings of
// their letters about a space.
constexpr double kBarLineWordGap = 2.5;
// A label stands on its leader 1 to 3 points above it.
constexpr double kOverItsLeader = 4;

using sheet::Box;
using Text = sheet::TextBox;

std::vector<Text> texts(const WDessin& d) { return sheet::textBoxes(d, 1, d.Liste_Objet.size()); }

Box inked(const Text& t) {
  return {t.box.left, std::max(t.box.top, t.box.bottom - kInkedHeight * t.size), t.box.right, t.box.bottom};
}

std::string quoted(const Text& t) { return "\"" + t.text + "\""; }

double number(const std::string& s) { return platform::toDouble(s); }

}  // namespace

std::vector<std::string> objectsOffThePage(const WDessin& d, double width, double height) {
  std::vector<std::string> out;
  const std::size_t last = d.Liste_Objet.size() - 1;
  const double footerTop = d.Liste_Objet[last]->Min_y;
  for (std::size_t i = 1; i < last; ++i) {
    const Objet_Dessin& o = *d.Liste_Objet[i];
    double top = o.Min_y;
    if (const auto* s = dynamic_cast<const Objet_String*>(&o); s && s->RotAngle == 0)
      top = std::max(top, s->LPoints[1].y - kLetterHeight * s->Ep_Trait);
    if (o.Min_x < -kTouch || o.Max_x > width + kTouch || top < -kTouch || o.Max_y > footerTop + kTouch) {
      std::ostringstream m;
      m << "object " << i;
      if (const auto* s = dynamic_cast<const Objet_String*>(&o)) m << " \"" << s->Texte << "\"";
      m << " spans (" << o.Min_x << ", " << o.Min_y << ") to (" << o.Max_x << ", " << o.Max_y << ") on a page of "
        << width << " x " << height << " with the footer from y " << footerTop;
      out.push_back(m.str());
    }
  }
  return out;
}

std::vector<std::string> crossedTexts(const WDessin& d) {
  std::vector<std::string> out;
  const std::vector<sheet::Stroke> lines = sheet::strokes(d, 1, d.Liste_Objet.size());
  for (const Text& t : texts(d))
    for (const sheet::Stroke& s : lines)
      if (sheet::crosses(s, inked(t))) {
        std::ostringstream m;
        m << quoted(t) << " crossed by the line (" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", " << s.y2 << ")";
        out.push_back(m.str());
        break;
      }
  return out;
}

std::vector<std::string> overlappingTexts(const WDessin& d) {
  std::vector<std::string> out;
  const std::vector<Text> all = texts(d);
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (sheet::overlap(all[i].box, all[j].box)) out.push_back(quoted(all[i]) + " and " + quoted(all[j]) + " overlap");
    }
  return out;
}

std::vector<std::string> labelsPastTheirLeaders(const WDessin& d) {
  std::vector<std::string> out;
  const std::vector<sheet::Stroke> lines = sheet::strokes(d, 1, d.Liste_Objet.size());
  for (const Text& t : texts(d)) {
    const auto* s = dynamic_cast<const Objet_String*>(d.Liste_Objet[t.object].get());
    if (s == nullptr || s->RotAngle != 0) continue;
    for (const sheet::Stroke& l : lines) {
      if (dynamic_cast<const Objet_Line*>(d.Liste_Objet[l.object].get()) == nullptr) continue;
      const double left = std::min(l.x1, l.x2), right = std::max(l.x1, l.x2);
      const double under = l.y1 - t.box.bottom;
      // A level line under the label's baseline, from its start on.
      if (std::abs(l.y1 - l.y2) > kTouch || under < -kTouch || under > kOverItsLeader) continue;
      if (left > t.box.left + kTouch || right <= t.box.left) continue;
      if (right < t.box.right - kTouch) {
        std::ostringstream m;
        m << quoted(t) << " runs " << t.box.right - right << " points past the end of its leader (" << l.x1 << ", "
          << l.y1 << ") to (" << l.x2 << ", " << l.y2 << ")";
        out.push_back(m.str());
        break;
      }
    }
  }
  return out;
}

std::vector<std::string> crowdedBarLines(const WDessin& d) {
  std::vector<std::string> out;
  const std::vector<Text> all = texts(d);
  const std::vector<sheet::Stroke> lines = sheet::strokes(d, 1, d.Liste_Objet.size());
  for (std::size_t k = 0; k + 4 < all.size(); ++k) {
    if (all[k].text != "HA") continue;
    // In drawing order "HA", the count, the diameter, "x", the length.
    const Text* line[] = {&all[k + 1], &all[k], &all[k + 2], &all[k + 3], &all[k + 4]};
    for (std::size_t w = 0; w + 1 < 5; ++w) {
      const double gap = line[w + 1]->box.left - line[w]->box.right;
      if (gap < kBarLineWordGap - kTouch) {
        std::ostringstream m;
        m << quoted(*line[w]) << " and " << quoted(*line[w + 1]) << " of a bar line " << gap << " points apart";
        out.push_back(m.str());
      }
    }
    // The sketch of the cell begins at the first line right of the length
    // that reaches into the height of its letters.
    const Text& length = *line[4];
    const Box letters = inked(length);
    double sketch = std::numeric_limits<double>::infinity();
    for (const sheet::Stroke& s : lines) {
      const double left = std::min(s.x1, s.x2);
      if (left < length.box.left || std::max(s.y1, s.y2) <= letters.top || std::min(s.y1, s.y2) >= letters.bottom)
        continue;
      sketch = std::min(sketch, left);
    }
    if (sketch - length.box.right < kBarLineWordGap - kTouch) {
      std::ostringstream m;
      m << "the length " << quoted(length) << " of a bar line " << sketch - length.box.right
        << " points from its sketch";
      out.push_back(m.str());
    }
  }
  return out;
}

std::vector<std::string> massAgainstSchedule(const WDessin& d, const CalculatedFoundation& f) {
  const std::vector<Text> all = texts(d);
  double sum = 0, printed = -1;
  std::size_t variableRows = 0;
  std::ostringstream rows;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k].text.starts_with("Masse aciers ")) {
      const std::string value = all[k].text.substr(13);
      printed = number(value.substr(0, value.find(' ')));
    }
    if (all[k].text != "HA" || k + 4 >= all.size()) continue;
    const std::string& countText = all[k + 1].text;
    const double diameter = number(all[k + 2].text);
    double count = 0;
    if (const auto x = countText.find('x'); x != std::string::npos)
      count = number(countText.substr(0, x)) * number(countText.substr(x + 1));
    else
      count = number(countText);
    double length = number(all[k + 4].text);
    // The U grids of a three-pile cap (groups 2 and 3, in that order) have
    // bars of variable lengths, counted at their mean length written to the
    // centimetre as the other lengths are (a mean on a half centimetre goes
    // the way the written text takes it).
    if (all[k + 4].text == "variables") length = number(rtoa(f.AI[2 + variableRows++][3], 2));
    // The frames and pins of the starter cage, written 6 mm, weigh 0.222 kg/m.
    const double perMetre = diameter == 6 ? 0.222 : std::numbers::pi * diameter * diameter / 4 * 0.00785;
    sum += count * length * perMetre;
    rows << " " << countText << "x" << all[k + 2].text << "x" << all[k + 4].text;
  }
  if (printed < 0) return {"no steel mass printed"};
  if (std::abs(printed - sum) > kMassTolerance) {
    std::ostringstream m;
    m << "printed mass " << printed << " kg, schedule sum " << sum << " kg of" << rows.str();
    return {m.str()};
  }
  return {};
}

std::vector<std::string> pageFaults(const WDessin& d, double width, double height) {
  std::vector<std::string> out = objectsOffThePage(d, width, height);
  for (auto&& list : {crossedTexts(d), overlappingTexts(d)}) out.insert(out.end(), list.begin(), list.end());
  return out;
}

std::vector<std::string> sheetFaults(const WDessin& d, const CalculatedFoundation& f, double width, double height) {
  std::vector<std::string> out = pageFaults(d, width, height);
  for (auto&& list : {labelsPastTheirLeaders(d), crowdedBarLines(d), massAgainstSchedule(d, f)})
    out.insert(out.end(), list.begin(), list.end());
  return out;
}

}  // namespace testsupport
