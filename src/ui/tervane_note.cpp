// The main window's calculation note: the values of the last completed
// calculation, kept when it completed, composed into texts and written into
// the current drawing document.
#include "design/bael.hpp"
#include "design/cap_bar_choice.hpp"
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "output/note/note_calcul.hpp"
#include "output/schedule/output_drawing.hpp"
#include "ui/tervane.hpp"

namespace {

// What the note states, as the calculation that has just completed read and
// left it: the crack class, the soil stress as it wrote it back into its
// field (its value with 3 decimals, in full when they do not hold it), the
// load unit and its labels, the friction options and every working value.
note::NoteInput noteInput(const Tervane& w) {
  const Module1State& m = Module1();
  note::NoteInput in;
  in.foundation = w.calculatedFoundation();
  in.crackClass = w.PopupMenu3.listIndex();
  in.mn = BAEL().MN;
  in.soilStressText = w.EditField3.text();
  for (int i = 0; i < 5; ++i) {
    const auto row = static_cast<std::size_t>(i);
    in.loadNames[row] = w.Charge(i).text();
    in.loadUnits[row] = w.Unite(i).text();
    for (int c = 0; c < 3; ++c) in.loads[row][static_cast<std::size_t>(c)] = w.TabDUZ(i, c);
  }
  in.mi = w.Mi;
  in.coefComb = w.coef_comb;
  in.coefVent = w.coef_vent;
  in.Hf = w.H_fut;
  in.Ht = w.H_terresursemelle;
  in.mu = m.Coef_frot;
  in.passiveOnH = m.Fl_Butee_sur_H;
  in.Mfu = w.Mfu;
  in.Aa = m.A[1];
  in.Ab = m.A[2];
  in.steel = w.steelBasis;
  in.otherCombinationSteel = w.otherCombinationSteel;
  if (w.foundationKind() == FoundationKind::OnePile)
    in.hoopHeight = onePileHeightForHoops(0, m.AD, static_cast<double>(m.Stmi) / 100);
  in.tie = w.Tirant_pieux;
  in.strutAngle = w.Inclinaison_bielle;
  in.sigmaStrutColumn = w.Sigma_bielle_poteau;
  in.sumSigmaStrutColumn = w.Somme_Sigma_bielle_poteau;
  in.sigmaStrutPile = w.Sigma_bielle_pieu;
  in.sigmaShear = w.Sigma_cisaillement;
  in.sigmaUnderColumn = w.Sigma_sous_poteau;
  in.results = m.TabResultat;
  return in;
}

}  // namespace

void Tervane::keepNoteInput() { keptNote_ = noteInput(*this); }

void Tervane::Note_Calcul() {
  for (const note::NoteText& t : note::composeNote(keptNote_, output::textWidth)) {
    // Without a document the note stops at its first text, as any creation
    // on a missing document does.
    output::currentDocument().Add_String(t.text, t.x, static_cast<double>(t.y), t.size, t.justification,
                                         t.boldUnderlined, false, t.boldUnderlined, 7, 0, "Helvetica", false, 0);
  }
}
