#pragma once
// Arrow heads of the selected lines of a drawing document. Objects of other
// classes in the selection are passed over; points, boxes, the selection and
// the frame stay as they are and nothing is redrawn.
//
// A selected line without an arrow record receives one in the current arrow
// style (WDModule1().DFleche), both heads off, before its head is set; a line
// that has one keeps its own shape, angle and length. Switching a head off
// never removes the record.
//
// Runtime errors go to Error_Crash::Crash with "WDessin:" and the name; the
// lines already changed keep their changes.
class WDessin;

// The head at each selected line's end (its point 1) on or off.
void ArrowRight_Change(WDessin& d, bool headOn);
// The head at each selected line's start (its point 0) on or off.
void ArrowLeft_Change(WDessin& d, bool headOn);
