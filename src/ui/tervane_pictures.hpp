#pragma once
// The main window's two pictures, drawn in code: "DUZ_jpg", the sign
// convention of the loads V, M and H on a footing (40 x 42 points), and
// "YV_png", the program's small mark (18 x 10 points).

namespace platform {
class Graphics;
}

// Registers both pictures with the platform (once; later calls do nothing).
void registerTervanePictures();

constexpr double kDuzWidth = 40;
constexpr double kDuzHeight = 42;
