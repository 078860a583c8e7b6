/*
 * Draws, saves, snaps and hit-tests the picture object, and keeps the cache that saving uses for
 * the picture's text. DoFichier_Texte2 writes the record fields and passes the picture to
 * PictureTextCache::writeLines. That function encodes the picture as PNG in Base64 through
 * encodedText, or reuses text already stored in the most recently opened live cache. Caches stack
 * through activeCache and each cache's previous_.
 */
#include "drawing/objects/objet_picture.hpp"

#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/objects/objets_communs.hpp"
#include "platform/text.hpp"

void Objet_Picture::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_Picture:Dessine", [&] {
    // A missing picture throws, and the Guard catches it, so nothing is drawn.
    if (!MPict) throw Error_Crash::NilObjectException();
    const double w = Max_x - Min_x;
    const double h = Max_y - Min_y;
    const Point& p0 = Element(LPoints, 0);
    // The position comes from LPoints[0] and the size from the stored box.
    const double left = (p0.x + static_cast<double>(xoff)) * zoom;
    const double top = (p0.y + static_cast<double>(yoff)) * zoom;
    g.drawPicture(*MPict, left, top, zoom * w, zoom * h);
  });
}

void Objet_Picture::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_Picture:Fichier_Texte2", [&] {
    // The lines a rectangle record has for its width and line colour hold 1.
    writeInteger(stream, TypeCode(ObjectType::Picture));
    stream.writeLine("1");
    writeDouble(stream, Ech_Obj);
    stream.writeLine("1");
    writeDouble(stream, Element(LPoints, 0).x);
    writeDouble(stream, Element(LPoints, 0).y);
    writeDouble(stream, Element(LPoints, 1).x);
    writeDouble(stream, Element(LPoints, 1).y);
    stream.writeLine("String_Picture");
    if (!MPict) throw Error_Crash::NilObjectException();
    PictureTextCache::writeLines(stream, MPict);
    // "The_End" closes the lines of picture text.
    stream.writeLine("The_End");
    stream.writeLine("0");  // never dashed
    writeRecordTail(stream, *this);
  });
}

bool Objet_Picture::DoExtremite_Near(double tol) {
  return Error_Crash::Guard("Objet_Picture:Extremite_Near", false, [&] { return box::cornerNear(*this, tol); });
}

bool Objet_Picture::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Picture:Clic_on", false, [&] { return Test_PtInObjet(x, y, tol); });
}

namespace {

// The cache that lives, the last one opened.
PictureTextCache* activeCache = nullptr;

std::string encodedText(platform::Picture& picture, const std::string& lineEnd) {
  const std::string png = picture.encodePNG();
  // An empty encoding is raised as an error, which the caller's Guard catches.
  if (png.empty()) throw Error_Crash::RuntimeException("the picture gave no PNG data");
  // The text is split into 76-character lines joined by lineEnd; writeLine then adds the final
  // line end.
  return platform::base64Encode(png, 76, lineEnd);
}

}  // namespace

// Opening a cache pushes it; the destructor restores the one it replaced.
PictureTextCache::PictureTextCache() : previous_(activeCache) { activeCache = this; }

PictureTextCache::~PictureTextCache() { activeCache = previous_; }

void PictureTextCache::writeLines(platform::TextOutputStream& stream,
                                  const std::shared_ptr<platform::Picture>& picture) {
  // One write: the lines of 76 characters are separated by the stream's own
  // line end, and the write adds the one after the last.
  if (!activeCache) {
    stream.writeLine(encodedText(*picture, stream.lineEnd()));
    return;
  }
  // The line end is part of the key, so the same picture written with a different line end is
  // encoded separately.
  auto key = std::make_pair(picture, stream.lineEnd());
  auto found = activeCache->texts_.find(key);
  if (found == activeCache->texts_.end())
    found = activeCache->texts_.emplace(std::move(key), encodedText(*picture, stream.lineEnd())).first;
  stream.writeLine(found->second);
}
