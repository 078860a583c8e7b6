#pragma once
// Material values of BAEL 91, the load-unit factor, and the values exchanged
// with the rectangular-section design. Units: MPa, m, MN·m, cm².
#include <cstdint>

struct BAELState {
  std::int64_t Fc28 = 0;   // MPa, characteristic concrete strength
  std::int64_t FeE = 0;    // MPa, steel grade fe
  std::int64_t MN = 0;     // load-unit factor: 1 loads in MN, 100 in tonnes
  double Fbu = 0;          // MPa, 0.85 Fc28 / 1.5
  double SB = 0;           // MPa, 0.6 Fc28
  double Ft28 = 0;         // MPa, 0.6 + 0.06 Fc28
  double SS = 0;           // MPa, FeE / 1.15
  double Sigma_st_Ad = 0;  // MPa, admissible steel tension at service
  double Mul = 0;          // limit reduced moment of the steel grade
  double B0 = 0;           // m, section width
  double D = 0;            // m, effective depth of the tension steel
  double Dpr = 0;          // m, depth of the compression steel
  double Mt_u = 0;         // MN·m, ultimate moment
  double Mt_s = 0;         // MN·m, service moment
  double SAI = 0;          // cm², tension steel found
  double SAC = 0;          // cm², compression steel found
  double Sigma_bcT = 0;    // MPa, concrete stress of the service check
};

BAELState& BAEL();
// Puts every value back to its initial state (tests).
void resetBAEL();

// Design of a rectangular section in simple bending (modular ratio 15). The
// inputs are the module's values Mt_u, Mt_s, B0, D, Dpr and the material
// values; the results go to SAI and SAC (cm²). `crackClass` is the cracking
// class: 0 "peu préjudiciable", 1 "préjudiciable", 2 "très préjudiciable".
// False when the section cannot be designed in bending (reduced moment above
// 0.48, or not a number): SAI and SAC are then 0.
bool CalcAcier(std::int64_t crackClass);
// Ultimate design without compression steel, for the reduced moment mu.
void PaComp(double mu);
// Ultimate design with compression steel.
void Comp();
// Service stress of the concrete for the current SAI and SAC.
void Verif_ELS();
// Service design with compression steel when the concrete governs.
void FPN_ELS();
// Service design at the admissible steel stress.
void Elser();
