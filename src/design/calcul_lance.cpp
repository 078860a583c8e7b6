// The calculation run of "Calculer" and "Dessiner": reads and checks the
// form, sizes and reinforces the foundation for the 26 load combinations,
// keeps the governing one and completes its design.
#include <cmath>
#include <string>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "ui/tervane.hpp"

namespace {

// Popup indices 0 and 1 share the footing sizing and 2 to 5 are the pile caps. Any other index
// zeroes the plan, so planValide fails and the run stops with Erreur(10).
void dimensionner(Tervane& w, int type) {
  switch (type) {
    case 0:
    case 1:
      w.DimSemelle();
      break;
    case 2:
      w.Dimsemelle_1_pieu();
      break;
    case 3:
      w.Dimsemelle_2_pieux();
      break;
    case 4:
      w.Dimsemelle_3_pieux();
      break;
    case 5:
      w.Dimsemelle_4_pieux();
      break;
    default:
      // No foundation type: nothing can be sized.
      w.Asem = 0;
      w.Bsem = 0;
      break;
  }
}

// Steel of the current combination, with the service force derived from
// the factored one.
void armer(Tervane& w, int type) {
  const double Nu = w.N_elu;
  // Nu is divided by the mean of 1.5 and coef_comb: with coef_comb 1.35 the divisor is 1.425, so
  // Nu 1.425 gives Ns 1.
  const double Ns = w.N_elu / ((1.5 + w.coef_comb) / 2);
  switch (type) {
    case 0:
    case 1:
      w.Calcul_Acier(Nu, Ns);
      break;
    case 2:
      w.Calcul_Acier_1_pieu(Nu, Ns);
      break;
    case 3:
      w.Calcul_Acier_2_pieux(Nu, Ns);
      break;
    case 4:
      w.Calcul_Acier_3_pieux(Nu, Ns);
      break;
    case 5:
      w.Calcul_Acier_4_pieux(Nu, Ns);
      break;
    default:
      break;
  }
}

void choisirBarres(Tervane& w) {
  if (Module1().Espact_libre)
    w.Choixacier1();
  else
    w.Choixacier2();
}

// A combination can be designed only with finite forces and a plan of
// positive, finite area.
bool planValide(const Tervane& w) {
  const double S = w.Asem * w.Bsem;
  // A NaN or infinite side makes the product non-finite, so the area check catches it; the height
  // is checked on its own.
  return S > 0 && std::isfinite(S) && std::isfinite(w.Hsem);
}

bool forcesFinies(const Tervane& w) {
  return std::isfinite(w.N_elu) && std::isfinite(w.M_elu) && std::isfinite(w.H_elu);
}

}  // namespace

bool Tervane::Lance_Calcul() {
  Module1State& m1 = Module1();
  const int type = PopupMenu1.listIndex();

  StaticText31.setText(" ...Commande et : pour stopper...");
  StaticText32.setText("");
  StaticText33.setText("");
  StaticText19.setVisible(true);
  StaticText29.setVisible(true);
  StaticText30.setVisible(true);

  // Rows 0 to 4 of the bar table are cleared so that no bars from an earlier run are left behind;
  // column 0 is not touched.
  for (int r = 0; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) m1.AI[r][c] = 0;

  if (!Lit_Donnees()) {
    StaticText19.setVisible(false);
    StaticText29.setVisible(false);
    StaticText30.setVisible(false);
    StaticText31.setText("");
    return false;
  }

  Calcul_Ancrage(BAEL().FeE);

  Mi = 0;
  // The imposed sizes are put back at the end of every combination, so that each combination is
  // sized from the engineer's values and not from the previous result.
  const double aImpose = Asem, bImpose = Bsem, hImpose = Hsem;

  // For pile caps, the form fields H_fut, H_terresursemelle and q supply the pile diameter, the
  // pile spacing and the slab thickness.
  if (type > 1) {
    m1.D_pieu = H_fut;
    m1.e_pieux = H_terresursemelle;
    Epaisseur_dalle = q;
  } else {
    m1.D_pieu = 0;
    m1.e_pieux = 0;
    Epaisseur_dalle = 0;
  }

  // The imposed sizes as the input reading wrote them back: a run that ends
  // early gives them back to the engineer.
  const std::string saisis[3] = {EditField18.text(), EditField19.text(), EditField20.text()};
  StaticText19.setText(EditField18.text());
  StaticText29.setText(EditField19.text());
  StaticText30.setText(EditField20.text());
  EditField18.setText("");
  EditField19.setText("");
  EditField20.setText("");

  Fl_Poteau_OK = true;
  double aRef = 0, bRef = 0, hRef = 0, acierRef = 0;
  bool interrompu = false;

  // A failure reports Erreur(10), while a cancel only beeps. Setting Mi to 0 skips the
  // governing-combination stage, and interrompu makes the run return false and gives back the
  // typed sizes.
  auto abandonner = [&](bool echec) {
    if (echec)
      Erreur(10);
    else
      platform::backend().beep();
    StaticText19.setText("");
    StaticText29.setText("");
    StaticText30.setText("");
    StaticText18.setText("");
    StaticText20.setText("");
    Mi = 0;
    interrompu = true;
  };

  for (std::int64_t i = 1; i <= 26; ++i) {
    StaticText13.setText(std::to_string(i));
    StaticText13.refresh();

    Calcul_Combinaison(i);
    // For row i of TabResultat, columns 1 to 3 hold the forces, 4 to 6 the sizes and 7 to 8 the
    // steel areas A(1) and A(2).
    auto& ligne = m1.TabResultat[static_cast<std::size_t>(i)];
    ligne[1] = N_elu;
    ligne[2] = M_elu;
    ligne[3] = H_elu;

    if (forcesFinies(*this)) {
      dimensionner(*this, type);
    } else {
      Asem = 0;
      Bsem = 0;
    }
    ligne[4] = Asem;
    ligne[5] = Bsem;
    ligne[6] = Hsem;

    const bool echec = !planValide(*this);
    // Cancellation is polled once per combination, after sizing and before the steel is computed.
    if (echec || platform::backend().userCancelled()) {
      abandonner(echec);
      break;
    }

    armer(*this, type);
    ligne[7] = m1.A[1];
    ligne[8] = m1.A[2];
    Affiche_Resultats();

    // A moment or a shear force triggers the further design, which can change the sizes and the
    // steel; columns 4 to 8 then keep the larger of the values before and after it.
    if (M_elu != 0 || H_elu != 0) {
      if (!Calcul_avec_M_et_H()) {
        abandonner(true);
        break;
      }
    }

    if (ligne[4] < Asem) ligne[4] = Asem;
    if (ligne[5] < Bsem) ligne[5] = Bsem;
    if (ligne[6] < Hsem) ligne[6] = Hsem;
    if (ligne[7] < m1.A[1]) ligne[7] = m1.A[1];
    if (ligne[8] < m1.A[2]) ligne[8] = m1.A[2];
    Affiche_Resultats();

    // Governing combination: the largest plan area (pile caps: volume),
    // then the larger steel area A(1); the earlier one on a full tie.
    double S, Sref;
    if (type < 2) {
      S = Asem * Bsem;
      Sref = aRef * bRef;
    } else {
      S = Asem * Bsem * Hsem;
      Sref = aRef * bRef * hRef;
    }
    // On equal size, the larger A(1) wins. Both tests are strict, so for example combinations 3
    // and 7 with equal area and A(1) 10 and 12 give Mi = 7, while equal A(1) keeps 3.
    if (S == Sref && m1.A[1] > acierRef) {
      acierRef = m1.A[1];
      Mi = i;
    }
    if (S > Sref) {
      acierRef = m1.A[1];
      aRef = Asem;
      bRef = Bsem;
      hRef = Hsem;
      Mi = i;
    }

    Asem = aImpose;
    Bsem = bImpose;
    Hsem = hImpose;
  }

  // The governing combination is recomputed from the restored imposed sizes, so the shared state
  // holds its design again before the bars are chosen.
  if (Mi > 0) {
    StaticText13.setText(std::to_string(Mi));
    StaticText13.refresh();
    Calcul_Combinaison(Mi);
    dimensionner(*this, type);
    armer(*this, type);

    choisirBarres(*this);
    if (type > 1) Choix_Aciers_Massif_Pieux();

    Calcul_e();
    Affiche_Resultats();

    // For footings, a missing diameter in either bottom group gives Erreur(8); otherwise the
    // second height option searches for the economic height.
    if (type < 2 && (m1.AI[1][2] == 0 || m1.AI[2][2] == 0))
      Erreur(8);
    else if (type < 2 && PopupMenu2.listIndex() == 2)
      Recherche_H_eco();

    bool complet = true;
    if (M_elu != 0 || H_elu != 0) {
      // Once the moment and shear design succeeds, the bars are chosen again for the final sizes.
      if (Calcul_avec_M_et_H()) {
        choisirBarres(*this);
        // The price below uses the edge thickness of the final height.
        Calcul_e();
      } else {
        abandonner(true);
        complet = false;
      }
    } else if (type < 2) {
      Verif_contrainte_beton();
    }

    if (complet) {
      Affiche_Resultats();
      StaticText21.setText(rtoa(Calcul_prix(), 2));
      PushButton2.setEnabled(true);
      PushButton4.setEnabled(true);
      // Only for types 3 and above: with Fc28 25, the limit is 1.3 × 25 / 1.5 ≈ 21.7 MPa.
      if (type >= 3 && Sigma_sous_poteau > 1.3 * static_cast<double>(BAEL().Fc28) / 1.5) {
        platform::backend().beep();
        platform::backend().beep();
        platform::MessageBoxRequest box;
        box.message = "Contrainte sous poteau sup\u00e9rieure \u00e0 1,3*Fc28/1,5 !!";
        platform::backend().messageBox(box);
      }
    }
  }

  // An interrupted run gives back the sizes that were typed; a completed run writes the sizes
  // shown in the labels into the fields.
  if (interrompu) {
    EditField18.setText(saisis[0]);
    EditField19.setText(saisis[1]);
    EditField20.setText(saisis[2]);
  } else {
    EditField18.setText(StaticText19.text());
    EditField19.setText(StaticText29.text());
    EditField20.setText(StaticText30.text());
  }
  StaticText19.setVisible(false);
  StaticText29.setVisible(false);
  StaticText30.setVisible(false);

  StaticText31.setText("");
  // Fl_Poteau_OK is set true before the loop, so this message appears only when a call made during
  // the run has cleared it.
  if (!Fl_Poteau_OK) {
    platform::MessageBoxRequest box;
    box.message = "V\u00e9rifiez les dimensions du poteaux ou augmentez la qualit\u00e9 du b\u00e9ton !";
    platform::backend().messageBox(box);
  }
  return !interrompu;
}

// "Calculer".
void Tervane::PushButton1_Action() { Lance_Calcul(); }
