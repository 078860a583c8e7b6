// The one place where the main window copies the calculated foundation into
// the value that the outputs read.
#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/numbers.hpp"
#include "ui/tervane.hpp"

// Takes a snapshot of the foundation just calculated (the site, the concrete and steel, the sizes,
// the loads, the chosen bars and the options) into calculated_, which the condensed sheet reads;
// the drawing action calls it only after the bars and starter bars are settled.
void Tervane::keepCalculatedFoundation() {
  const Module1State& m = Module1();
  CalculatedFoundation f;
  f.kind = foundationKind();
  f.reference = m.NbSem;
  f.siteName = m.Nom_chantier;
  f.siteNumber = m.Num_chantier;
  f.siteTitle = m.Int_chantier;
  f.Fc28 = BAEL().Fc28;
  f.FeE = BAEL().FeE;
  f.Asem = Asem;
  f.Bsem = Bsem;
  f.Hsem = Hsem;
  f.Ssem = Ssem;
  f.C2_3_pieux = C2_3_pieux;
  f.C3_3_pieux = C3_3_pieux;
  f.Ap = Ap;
  f.Bp = Bp;
  f.D_pieu = m.D_pieu;
  f.e_pieux = m.e_pieux;
  f.Epaisseur_dalle = Epaisseur_dalle;
  f.topLevel = EditField21.text();
  f.bottomLevel = EditField22.text();
  // The levels are kept both as typed and as numbers, so the outputs can show the engineer's text.
  f.AS = platform::toDouble(f.topLevel);
  f.FF = platform::toDouble(f.bottomLevel);
  f.countOrLength = EditField23.text();
  f.countOrLengthValue = platform::toDouble(f.countOrLength);
  f.N_elu = N_elu;
  f.M_elu = M_elu;
  f.H_elu = H_elu;
  f.AI = m.AI;
  f.At = m.At;
  f.hooked = m.Fl_Cros;
  f.Cla = Cla;
  f.Nb_Lit = Nb_Lit;
  f.Nb_quadrillage = Nb_quadrillage;
  f.pyramidal = SemellePyra().checked();
  f.formed = SemelleCoffree().checked();
  f.freeSpacing = m.Espact_libre;
  f.imposedSpacing = m.Espact_utilisateur;
  // The whole value is replaced at once, after every field is filled.
  calculated_ = f;
}
