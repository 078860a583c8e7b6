#pragma once
// The six foundation kinds, numbered as the rows of the main window's type
// pop-up (PopupMenu1): the footings on soil, then the pile caps on one to
// four piles. None stands for no selection.

enum class FoundationKind : int {
  None = -1,
  Isolated = 0,  // "isolée": footing under a column
  Strip = 1,     // "filante": footing under a wall, designed per metre run
  OnePile = 2,   // "sur 1 pieu"
  TwoPiles = 3,  // "sur 2 pieux"
  ThreePiles = 4,
  FourPiles = 5,
};

// The kind of a pop-up row; a row outside 0..5 is None.
constexpr FoundationKind foundationKindOf(int row) {
  return row >= 0 && row <= 5 ? static_cast<FoundationKind>(row) : FoundationKind::None;
}

// The pop-up row of a kind (-1 for None).
constexpr int rowOf(FoundationKind k) { return static_cast<int>(k); }

// Isolated and strip footings bear on the soil.
constexpr bool isSoilFooting(FoundationKind k) { return k == FoundationKind::Isolated || k == FoundationKind::Strip; }

// Caps on one to four piles.
constexpr bool isPileCap(FoundationKind k) { return static_cast<int>(k) >= static_cast<int>(FoundationKind::OnePile); }
