#pragma once
// A raster picture placed in the box of two opposite corners
// (Objet_4Poignees) and stretched to fill it. It has no line or fill style:
// the style setters change nothing, it is never dashed, and it draws no
// outline. Rotation leaves it as it is.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "drawing/objects/objet_4poignees.hpp"
#include "platform/graphics.hpp"

class Objet_Picture : public Objet_4Poignees {
 public:
  // The picture shown; shared with the copies of the object and never
  // changed by it. The document refuses to place an empty one.
  std::shared_ptr<platform::Picture> MPict;
  // Carried with the object and its copies; nothing reads it.
  std::string Texte;

  ObjectType Type() const override { return ObjectType::Picture; }

  // The whole picture scaled into the box at this view, the destination
  // left unrounded: nothing else, no frame, the aspect ratio not kept.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  bool DoRIsPointille() const override { return false; }
  // Record "6", the picture as PNG in Base64 lines of 76 characters.
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // The corner snap (box::cornerNear).
  bool DoExtremite_Near(double tol) override;
  // Anywhere in the box widened by tol.
  bool DoClic_On(double x, double y, double tol) override;
};

// While one lives, the record of a picture written for the second time
// copies the PNG and Base64 text made the first time (the same picture: the
// same shared Picture, with the same line end) instead of encoding it again.
// A file writer opens one for the time it writes one file; the pictures it
// meets must not be drawn into meanwhile. One opened while another lives
// stands in for it until it goes.
class PictureTextCache {
 public:
  PictureTextCache();
  ~PictureTextCache();
  PictureTextCache(const PictureTextCache&) = delete;
  PictureTextCache& operator=(const PictureTextCache&) = delete;

  // Writes the picture as PNG in Base64 lines of 76 characters, each ended
  // by the stream's line end, through the cache that lives, if any.
  static void writeLines(platform::TextOutputStream& stream, const std::shared_ptr<platform::Picture>& picture);

 private:
  // Keyed by the shared picture itself, which the cache keeps alive, so no
  // other picture can take its address while the cache lives.
  std::map<std::pair<std::shared_ptr<platform::Picture>, std::string>, std::string> texts_;
  PictureTextCache* previous_;
};
