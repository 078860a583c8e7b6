#pragma once
// The bar schedule of the one-footing sheet: one cell per bar mark, the
// reinforcement groups first (in the order of each kind), then the starter
// bars, the frames and the pins of the starter cage. Marks are numbered in
// drawing order from 1; the bar marks of the reinforcement section follow
// the same order and conditions.
//
// Units: lengths in metres, bar diameters in millimetres; sketch dimensions
// are shown in centimetres. A side less 0.08 m is the bar between two covers
// of 4 cm.
#include <functional>
#include <string>
#include <vector>

#include "design/calculated_foundation.hpp"
#include "output/schedule/subdessin.hpp"
#include "output/sheet/sheet_quantities.hpp"

// One cell: its bar line as written (count, diameter, cut length), its
// sketch, drawn at the schedule cursor with the schedule routines, what the
// steel mass counts of it (the bars, the cut length of one bar as written,
// the mean length of bars written "variables", and the mass per metre of
// the diameter), and where its sketch begins in the cell, which the length
// keeps clear of.
struct ScheduleRow {
  std::string count, diameter, length;
  std::function<void()> sketch;
  double bars = 0;
  double metres = 0;
  double unitMass = 0;  // kg/m
  double sketchLeft = kBarSketchLeft;
};

// The rows (cells) of the schedule of `f` whose starter cage the quantities give.
std::vector<ScheduleRow> scheduleRows(const CalculatedFoundation& f, const DrawnQuantities& q);

// The steel mass of the rows: the sum over the rows of bars × cut length ×
// mass per metre, kg, so that the mass the sheet prints is the sum of what
// its schedule lists.
double scheduleMass(const std::vector<ScheduleRow>& rows);

// Draws the cells from the cursor the sheet header leaves, numbering them
// from 1 (SubDessin().nbb), each closed by its mark; leaves the cursor at the
// cell after the last one.
void drawBarSchedule(const CalculatedFoundation& f, const DrawnQuantities& q);
