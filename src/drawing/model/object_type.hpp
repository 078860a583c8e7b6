#pragma once
// The ten classes of drawing objects, numbered by their type code in the
// drawing document file.
#include <cstdint>

enum class ObjectType : std::int64_t {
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
constexpr const char* typeTag(ObjectType type) {
  switch (type) {
    case ObjectType::Line:
      return "O_Line";
    case ObjectType::Rect:
      return "O_Rect";
    case ObjectType::Oval:
      return "O_Oval";
    case ObjectType::RRect:
      return "O_RRect";
    case ObjectType::String:
      return "O_String";
    case ObjectType::Picture:
      return "O_Picture";
    case ObjectType::Polygon:
      return "O_Polygon";
    case ObjectType::Arc:
      return "O_Arc";
    case ObjectType::Spline:
      return "O_Spline";
    case ObjectType::Texture:
      return "O_Texture";
    case ObjectType::None:
      break;
  }
  return "";
}

// The type code written at the head of an object's record ("1" to "10").
constexpr std::int64_t TypeCode(ObjectType type) { return static_cast<std::int64_t>(type); }
