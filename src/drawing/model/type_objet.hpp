#pragma once
// The ten classes of drawing objects, numbered by their type code in the
// drawing document file.
#include <cstdint>

enum class TypeObjet : std::int64_t {
  None = 0,  // not one of the ten classes
  Line = 1,
  Rect = 2,
  Oval = 3,
  RRect = 4,
  String = 5,
  Picture = 6,
  Polygon = 7,
  Arc = 8,
  Spline = 9,
  Texture = 10,
};

// The type tag of a class ("O_Line", ...); the empty text for None.
constexpr const char* TypeTag(TypeObjet type) {
  switch (type) {
    case TypeObjet::Line:
      return "O_Line";
    case TypeObjet::Rect:
      return "O_Rect";
    case TypeObjet::Oval:
      return "O_Oval";
    case TypeObjet::RRect:
      return "O_RRect";
    case TypeObjet::String:
      return "O_String";
    case TypeObjet::Picture:
      return "O_Picture";
    case TypeObjet::Polygon:
      return "O_Polygon";
    case TypeObjet::Arc:
      return "O_Arc";
    case TypeObjet::Spline:
      return "O_Spline";
    case TypeObjet::Texture:
      return "O_Texture";
    case TypeObjet::None:
      break;
  }
  return "";
}

// The type code written at the head of an object's record ("1" to "10").
constexpr std::int64_t TypeCode(TypeObjet type) { return static_cast<std::int64_t>(type); }
