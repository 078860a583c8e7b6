/*
 * Implements the setters and text forms of the style records: dash patterns, arrow heads, hatches
 * and texture tiles. Numbers go through roundTripText. Fields are joined with tabs on one line,
 * except for the texture, which writes one value per line to a stream. The hatch and texture
 * methods run inside Error_Crash::Guard under their own labels, so a runtime error there goes to
 * the crash handler. The dash and arrow methods run without a guard.
 */
#include "drawing/model/styles.hpp"

#include "drawing/model/error_crash.hpp"
#include "platform/numbers.hpp"

using platform::roundTripText;

void TPointille::Affecte(double dl1_, double de1_, double dl2_, double de2_) {
  dl1 = dl1_;
  de1 = de1_;
  dl2 = dl2_;
  de2 = de2_;
}

std::string TPointille::Fichier_Texte() const {
  return roundTripText(dl1) + "\t" + roundTripText(de1) + "\t" + roundTripText(dl2) + "\t" + roundTripText(de2);
}

bool TPointille::TropPetit(double zoom) const {
  // The test is negated so that a first gap whose product is not a number answers false. For
  // example, zoom 0.5 with gaps 1.5 and 1 gives 0.75 and 0.5, both below 1, so the answer is true.
  if (!(zoom * de1 < 1)) return false;
  return zoom * de2 < 1;
}

void TFleche::Affecte(std::int64_t Type_, std::int64_t Longueur_, double Angle_) {
  Type = Type_;
  Longueur = Longueur_;
  Angle = Angle_;
}

std::string TFleche::Fichier_Texte() const {
  // Type and Longueur are integers written with to_string; only Angle goes through roundTripText.
  return std::to_string(Type) + "\t" + std::to_string(Longueur) + "\t" + roundTripText(Angle);
}

void THachure::Affecte(double Angle_, double Space1_, double Space2_, bool Fl_double_) {
  Error_Crash::Guard("THachure:Affecte", [&] {
    Angle = Angle_;
    Space1 = Space1_;
    Space2 = Space2_;
    Fl_double = Fl_double_;
  });
}

std::string THachure::Fichier_Texte() const {
  return Error_Crash::Guard("THachure:Fichier_Texte", std::string{}, [&] {
    return roundTripText(Angle) + "\t" + roundTripText(Space1) + "\t" + roundTripText(Space2) + "\t" +
           (Fl_double ? "1" : "0");
  });
}

void TTexture::New_Line(double x1, double y1, double x2, double y2) {
  Error_Crash::Guard("TTexture:New_Line", [&] {
    TLine line;
    line.Affecte(x1, y1, x2, y2);
    TabLines.push_back(line);
  });
}

void TTexture::Fichier_Texte(platform::TextOutputStream& stream) const {
  Error_Crash::Guard("TTexture:Fichier_Texte", [&] {
    // The size is cast to signed before subtracting, so an empty tile writes -1 instead of
    // wrapping; three segments write 2.
    stream.writeLine(std::to_string(static_cast<std::int64_t>(TabLines.size()) - 1));
    stream.writeLine(roundTripText(Pasdeduplication.x));
    stream.writeLine(roundTripText(Pasdeduplication.y));
    for (const TLine& l : TabLines) {
      stream.writeLine(roundTripText(l.Pt1.x));
      stream.writeLine(roundTripText(l.Pt1.y));
      stream.writeLine(roundTripText(l.Pt2.x));
      stream.writeLine(roundTripText(l.Pt2.y));
    }
  });
}
