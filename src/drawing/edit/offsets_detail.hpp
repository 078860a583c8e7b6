#pragma once
// What the offset operations share: finding their source and making the copy
// whose points they rewrite.
#include <cstdint>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/cloning.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"

namespace offset_detail {

// The object at a drawing-object index as the class its operation offsets;
// an index outside 1 to Dim_Liste, an empty entry or another class raises
// the matching runtime error.
template <class T>
const T& sourceAt(const WDessin& d, std::int64_t index) {
  if (index < 1 || index > d.Dim_Liste) throw Error_Crash::OutOfBoundsException("no object at this index");
  const Objet_Dessin* object = Element(d.Liste_Objet, index).get();
  if (object == nullptr) throw Error_Crash::NilObjectException("empty entry");
  const T* typed = dynamic_cast<const T*>(object);
  if (typed == nullptr) throw Error_Crash::IllegalCastException("not an object of this kind");
  return *typed;
}

// A fresh copy of the object at index, appended as the last object. The
// clone reports its own failure and leaves the list as it was; the copy then
// does not exist, which is an error here too, so that no earlier object is
// taken for it.
template <class T>
T& appendCopy(WDessin& d, std::int64_t index) {
  const std::int64_t before = d.Dim_Liste;
  Clone_Objet(d, index, false);
  if (d.Dim_Liste != before + 1) throw Error_Crash::NilObjectException("the copy was not made");
  Objet_Dessin* copy = Element(d.Liste_Objet, d.Dim_Liste).get();
  if (copy == nullptr) throw Error_Crash::NilObjectException("empty copy");
  T* typed = dynamic_cast<T*>(copy);
  if (typed == nullptr) throw Error_Crash::IllegalCastException("the copy is of another kind");
  return *typed;
}

// Takes the last object out of the list.
inline void dropLast(WDessin& d) {
  if (d.Dim_Liste < 1) throw Error_Crash::OutOfBoundsException("no object to take out");
  d.Dim_Liste = d.Dim_Liste - 1;
  d.Liste_Objet.resize(static_cast<std::size_t>(d.Dim_Liste + 1));
}

// The step of copy j of a side: a product for each copy, not a running sum,
// so no error builds up from copy to copy.
inline double step(std::int64_t j, double dist) { return static_cast<double>(j) * dist; }

}  // namespace offset_detail
