// "Dessiner" and "Note calcul".
#include "design/cap_bars.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "ui/tervane.hpp"

// A sheet is drawn only from a calculation that completed; one that stopped
// has shown its own message.
void Tervane::PushButton2_Action() {
  if (!Lance_Calcul()) return;
  if (isSoilFooting(foundationKind())) {
    // The economic plan rule always takes the automatic choice.
    if (PopupMenu2.listIndex() != 2 && ChA_manuel().checked()) {
      if (!Choix_Aciers_Manuel()) return;
    } else if (Module1().Espact_libre)
      Choixacier1();
    else
      Choixacier2();
  } else {
    // The bars of a pile cap are always confirmed by hand.
    if (!Choix_Aciers_Manuel()) return;
    completeCapBars();
  }
  // A foundation left without the bars its sheet shows (no bar could be
  // chosen, and none was typed) gets no sheet rather than one with blank
  // bar rows; the calculation has said why.
  if (!neededBarsChosen(foundationKind(), Module1().AI)) {
    platform::backend().beep();
    showNoBarMessage();
    return;
  }
  // A dialog cancelled (Escape or its close control) cancels the drawing.
  if (!Choix_Attentes()) return;
  // The bars and the starter bars complete the foundation the sheet draws.
  keepCalculatedFoundation();
  Lance_Dessin(OptionEcran().checked(), OptionImprimante().checked());
}

// A note states the results of the latest calculation: none while that one
// did not complete.
void Tervane::PushButton4_Action() {
  if (!lastCalculationCompleted()) {
    platform::backend().beep();
    return;
  }
  Lance_Note_Calcul(OptionEcran().checked(), OptionImprimante().checked());
}

void Tervane::completeCapBars() {
  BarTable ai = Module1().AI;
  completeCapTable(foundationKind(), ai, CapGeometry{Asem, Bsem, Hsem, C2_3_pieux, C3_3_pieux}, Module1().A[3]);
  Module1().AI = ai;
}
