// The calculation run of "Calculer" and "Dessiner": reads and checks the
// form, finds the foundation's sizes over the 26 load combinations, designs
// every combination on those sizes, keeps the governing one and completes
// its design.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/bar_groups.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "design/plan_holds.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "ui/tervane.hpp"

namespace {

void sizeFoundation(Tervane& w, FoundationKind kind) {
  switch (kind) {
    case FoundationKind::Isolated:
    case FoundationKind::Strip:
      w.DimSemelle();
      break;
    case FoundationKind::OnePile:
      w.Dimsemelle_1_pieu();
      break;
    case FoundationKind::TwoPiles:
      w.Dimsemelle_2_pieux();
      break;
    case FoundationKind::ThreePiles:
      w.Dimsemelle_3_pieux();
      break;
    case FoundationKind::FourPiles:
      w.Dimsemelle_4_pieux();
      break;
    case FoundationKind::None:
      // No foundation type: nothing can be sized.
      w.Asem = 0;
      w.Bsem = 0;
      break;
  }
}

// Steel of the current combination, with the service force derived from
// the factored one.
void reinforce(Tervane& w, FoundationKind kind) {
  const double Nu = w.N_elu;
  const double Ns = w.N_elu / ((1.5 + w.coef_comb) / 2);
  switch (kind) {
    case FoundationKind::Isolated:
    case FoundationKind::Strip:
      w.Calcul_Acier(Nu, Ns);
      break;
    case FoundationKind::OnePile:
      w.Calcul_Acier_1_pieu(Nu, Ns);
      break;
    case FoundationKind::TwoPiles:
      w.Calcul_Acier_2_pieux(Nu, Ns);
      break;
    case FoundationKind::ThreePiles:
      w.Calcul_Acier_3_pieux(Nu, Ns);
      break;
    case FoundationKind::FourPiles:
      w.Calcul_Acier_4_pieux(Nu, Ns);
      break;
    case FoundationKind::None:
      break;
  }
}

void chooseFootingBars(Tervane& w) {
  if (Module1().Espact_libre)
    w.Choixacier1();
  else
    w.Choixacier2();
}

// A combination can be designed only with finite forces, a vertical force
// that presses the foundation down and a plan of positive, finite area.
bool loadsDesignable(const Tervane& w) {
  return std::isfinite(w.N_elu) && std::isfinite(w.M_elu) && std::isfinite(w.H_elu) && w.N_elu > 0;
}

// Sizes are rounded to the centimetre; beyond this a double no longer holds
// every centimetre and the roundings saturate: no foundation is that large.
constexpr double kMaxSize = 1e13;

bool planDesignable(const Tervane& w) {
  const double S = w.Asem * w.Bsem;
  return S > 0 && std::isfinite(S) && std::isfinite(w.Hsem) && w.Asem < kMaxSize && w.Bsem < kMaxSize &&
         w.Hsem < kMaxSize;
}

bool finiteNonNegative(double x) { return x >= 0 && std::isfinite(x); }

// Passes over the combinations on the sizes found: the sizes hold after a
// few (a pile cap deepened a centimetre at a pass may take several).
constexpr int kPassesOnFoundSizes = 50;
// Rounds of design and completion; the sizes hold at the first unless the
// completion raised them (an economic height, an eccentric design), then at
// the second unless the heavier footing needs larger sides, and a few more
// rounds settle any footing the checks of the form let through.
constexpr int kSettlingRounds = 50;

// "Combinaison 9", "Combinaisons 9, 10 et 21", "Combinaisons 1 à 12 et 21":
// the combinations in increasing order, three or more in a row as a range.
std::string combinationNames(std::vector<std::int64_t> numbers) {
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::string> parts;
  for (std::size_t k = 0; k < numbers.size();) {
    std::size_t last = k;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
    if (last >= k + 2) {
      parts.push_back(std::to_string(numbers[k]) + " \u00e0 " + std::to_string(numbers[last]));
    } else {
      for (std::size_t j = k; j <= last; ++j) parts.push_back(std::to_string(numbers[j]));
    }
    k = last + 1;
  }
  std::string text = numbers.size() > 1 ? "Combinaisons " : "Combinaison ";
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) text += k + 1 == parts.size() ? " et " : ", ";
    text += parts[k];
  }
  return text;
}

}  // namespace

// The sizes of a completed run stand in for what the size fields held
// before the press read and wrote them back (typed, empty, a strip's "1"),
// or for what an earlier run's sizes there stood in for. A press that does
// not complete gives that back, and "Note calcul" waits for the next
// completed one.
bool Tervane::Lance_Calcul() {
  const FoundationKind kind = foundationKind();
  calculationCompleted_ = false;
  const std::array<platform::WrittenText, 3> sizesBefore = {EditField18.written(), EditField19.written(),
                                                            EditField20.written()};
  startRun();
  if (!Lit_Donnees()) {
    endAfterInputError();
    forgetRunSizes();
    PushButton4.setEnabled(false);
    return false;
  }
  Calcul_Ancrage(BAEL().FeE);
  Mi = 0;
  const Sizes typedSizes{Asem, Bsem, Hsem};
  keepPileValues(kind);
  const std::array<std::string, 3> sizesRead = showSizesWhileRunning();
  Fl_Poteau_OK = true;

  // The sizes come from the combinations designed from what was typed; the
  // result is every combination designed on those sizes, as the engineer
  // gets it by pressing "Calculer" again on them, so that a second press
  // changes nothing and the steel shown covers every combination. The
  // completion of the governing combination may raise the sizes after the
  // combinations were designed (the economic height search, the eccentric
  // design): they are designed again on the sizes it keeps.
  bool completed = designable() && runCombinations(kind, typedSizes, false);
  if (completed) completed = settleFoundation(kind);
  if (completed) completed = planIsBuildable(kind);
  if (completed) completed = capBarsLaid(kind);
  if (completed) completed = showResults(kind);
  if (!completed && capDepthNotFound_) warnColumnStress(kind);
  endRun(completed, sizesRead);
  calculationCompleted_ = completed;
  if (completed) {
    platform::EditField* fields[] = {&EditField18, &EditField19, &EditField20};
    for (std::size_t k = 0; k < 3; ++k) fields[k]->hold(sizesBefore[k]);
    keepCalculatedFoundation();
    keepNoteInput();
  } else {
    PushButton4.setEnabled(false);
  }
  return completed;
}

void Tervane::forgetRunSizes() {
  for (platform::EditField* f : {&EditField18, &EditField19, &EditField20}) f->giveBack();
}

// Steps 1 and 2 of a run; what one run tells the engineer once is cleared.
// The governing combination of an earlier press is no progress of this one.
void Tervane::startRun() {
  Module1State& m1 = Module1();
  holdLabels();
  StaticText31.setText(" ...Ctrl+. ou \u00c9chap pour stopper...");
  StaticText32.setText("");
  StaticText33.setText("");
  StaticText13.setText("");
  for (int r = 0; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) m1.AI[r][c] = 0;
  // No steel of an earlier run is priced when this one chooses no bar.
  m1.Pda = 0;
  message6Shown_ = false;
  message8Shown_ = false;
  message6Said_ = false;
  holdRoundSignals_ = false;
  roundSignals_.clear();
  capDepthNotFound_ = false;
  bendingFailures_.clear();
}

// A refused input: no result of an earlier press stays beside its message.
void Tervane::endAfterInputError() {
  emptyResults();
  writeHeldLabels();
  holdingLabels_ = false;
  StaticText19.setVisible(false);
  StaticText29.setVisible(false);
  StaticText30.setVisible(false);
  StaticText31.setText("");
}

void Tervane::keepPileValues(FoundationKind kind) {
  Module1State& m1 = Module1();
  if (isPileCap(kind)) {
    m1.D_pieu = H_fut;
    m1.e_pieux = H_terresursemelle;
    Epaisseur_dalle = q;
  } else {
    m1.D_pieu = 0;
    m1.e_pieux = 0;
    Epaisseur_dalle = 0;
  }
}

// The result labels over the size fields take the fields' texts and show
// over them, and the fields are emptied; the texts as read are kept to give
// them back when the run does not complete. The labels show only from here:
// while the form is read and a refusal speaks, the fields show what the
// form holds.
std::array<std::string, 3> Tervane::showSizesWhileRunning() {
  platform::StaticText* labels[] = {&StaticText19, &StaticText29, &StaticText30};
  platform::EditField* fields[] = {&EditField18, &EditField19, &EditField20};
  std::array<std::string, 3> read;
  for (std::size_t k = 0; k < 3; ++k) {
    read[k] = fields[k]->text();
    showText(*labels[k], read[k]);
    labels[k]->setVisible(true);
    fields[k]->setText("");
  }
  return read;
}

// The checks of the form let through a concrete strength that is not
// positive (one read from a preferences file of an older version): no
// foundation can be designed, drawn or listed with it. (Piles closer than
// their diameter are refused by the sizing of the caps, like any pile
// geometry that gives no cap.)
bool Tervane::designable() {
  const bool ok = BAEL().Fc28 > 0;
  if (!ok) abandonRun(true);
  return ok;
}

// The sizes of the governing combination as the size fields show them after
// the run, which is what a second press reads back.
Tervane::Sizes Tervane::sizesAsShown() const { return shownSizes(foundSizes_); }

// Sizes as the size fields show them (rounded as rtoa rounds, read back).
Tervane::Sizes Tervane::shownSizes(const Sizes& s) {
  return Sizes{platform::roundAsFormatted(s.A, 2), platform::roundAsFormatted(s.B, 2),
               platform::roundAsFormatted(s.H, 2)};
}

// The combinations designed on the sizes found, again on the sizes a pass
// gives when a combination needs more on them than on its own (an eccentric
// load lengthening side A, a pile cap deepened by its checks at an imposed
// height), until the sizes hold.
//
// The sizes hold when the pass keeps them and no combination found them too
// small for its soil (it would say so, message 6, on a second press).
bool Tervane::designOnFoundSizes(FoundationKind kind) {
  for (int pass = 0; pass < kPassesOnFoundSizes; ++pass) {
    const Sizes imposedSizes = sizesAsShown();
    imposedTooSmall_ = false;
    if (!runCombinations(kind, imposedSizes, true)) return false;
    if (sizesAsShown() == imposedSizes && !imposedTooSmall_) return true;
  }
  // Sizes that still move are no design to show.
  abandonRun(true);
  return false;
}

// The completion of the governing combination may raise the sizes after
// the combinations were designed: "économique"'s economic height search, or
// the eccentric design on the final height; and a heavier footing may need
// larger sides, on which the completion may keep another height. The rounds
// of design on the sizes found and of the completion go on until every
// combination holds on the sizes the completion keeps, so that the first
// press gives the final foundation. Only the final round tells the engineer
// of a bar choice that found nothing.
bool Tervane::settleFoundation(FoundationKind kind) {
  holdRoundSignals_ = true;
  for (int round = 0; round < kSettlingRounds; ++round) {
    roundSignals_.clear();
    message8Shown_ = false;
    if (!designOnFoundSizes(kind)) return false;
    const Sizes held = sizesAsShown();  // the sizes every combination holds on
    if (!completeGoverning(kind)) return false;
    foundSizes_ = Sizes{Asem, Bsem, Hsem};
    if (sizesAsShown() == held) {
      giveRoundSignals();
      return true;
    }
  }
  abandonRun(true);
  return false;
}

// What the final round held back, in the order it came.
void Tervane::giveRoundSignals() {
  holdRoundSignals_ = false;
  for (RoundSignal signal : roundSignals_) {
    if (signal == RoundSignal::Beep)
      platform::backend().beep();
    else
      speakNoBarMessage();
  }
  roundSignals_.clear();
}

// The bar choice found nothing admissible: a beep, held back with the rest
// of a round.
void Tervane::signalNoBarFits() {
  if (holdRoundSignals_)
    roundSignals_.push_back(RoundSignal::Beep);
  else
    platform::backend().beep();
}

// One pass over the 26 combinations, each sized from `imposed` (0 = to be
// found), reinforced and recorded; keeps the governing combination in Mi and
// its sizes. False when the run stopped: a combination that cannot be
// designed (message 10), the cancel key (a beep), or no governing
// combination at all (message 10).
bool Tervane::runCombinations(FoundationKind kind, const Sizes& imposed, bool onFoundSizes) {
  Mi = 0;
  Sizes ref{0, 0, 0};
  double refSteel = 0;
  if (onFoundSizes) {
    bendingFailures_.clear();
    // On the sizes the run found, a size too small for a combination is the
    // run's own, not the engineer's: it is found again without message 6.
    message6Shown_ = true;
  }

  for (std::int64_t i = 1; i <= 26; ++i) {
    if (!sizeCombination(i, kind, imposed)) return false;
    if (!reinforceCombination(i, kind, onFoundSizes)) return false;
    considerGoverning(i, kind, ref, refSteel);
    Asem = imposed.A;
    Bsem = imposed.B;
    Hsem = imposed.H;
  }

  if (Mi == 0) {
    abandonRun(true);
    return false;
  }
  foundSizes_ = ref;
  return true;
}

// Combination i sized from `imposed` and its forces and sizes recorded in
// its row of the result table. False when the run stopped: a plan that
// cannot be designed (message 10) or the cancel key (a beep).
bool Tervane::sizeCombination(std::int64_t i, FoundationKind kind, const Sizes& imposed) {
  StaticText13.setText(std::to_string(i));
  StaticText13.refresh();
  Asem = imposed.A;
  Bsem = imposed.B;
  Hsem = imposed.H;

  Calcul_Combinaison(i);
  auto& row = Module1().TabResultat[static_cast<std::size_t>(i)];
  row[1] = N_elu;
  row[2] = M_elu;
  row[3] = H_elu;

  if (loadsDesignable(*this)) {
    sizeFoundation(*this, kind);
  } else {
    Asem = 0;
    Bsem = 0;
  }
  row[4] = Asem;
  row[5] = Bsem;
  row[6] = Hsem;

  const bool failed = !planDesignable(*this);
  if (failed || platform::backend().userCancelled()) {
    abandonRun(failed);
    return false;
  }
  return true;
}

// The steel of combination i on its sizes, with the eccentric design of a
// moment or horizontal force; its row keeps the larger of the centred and
// eccentric sizes and areas. False when the eccentric design stopped the
// run (message 10).
bool Tervane::reinforceCombination(std::int64_t i, FoundationKind kind, bool onFoundSizes) {
  Module1State& m1 = Module1();
  auto& row = m1.TabResultat[static_cast<std::size_t>(i)];
  auto& steel = combinationSteel_[static_cast<std::size_t>(i)];
  reinforce(*this, kind);
  row[7] = m1.A[1];
  row[8] = m1.A[2];
  steel = {steelBasis, steelBasis};
  Affiche_Resultats();

  if (M_elu != 0 || H_elu != 0) {
    if (!Calcul_avec_M_et_H()) {
      abandonRun(true);
      return false;
    }
    if (onFoundSizes && bendingNotDesignable_) bendingFailures_.push_back(i);
  }

  if (row[4] < Asem) row[4] = Asem;
  if (row[5] < Bsem) row[5] = Bsem;
  if (row[6] < Hsem) row[6] = Hsem;
  if (row[7] < m1.A[1]) {
    row[7] = m1.A[1];
    steel[0] = steelBasis;
  }
  if (row[8] < m1.A[2]) {
    row[8] = m1.A[2];
    steel[1] = steelBasis;
  }
  Affiche_Resultats();
  return true;
}

// Governing combination: the largest plan area (pile caps: volume), then the
// larger steel area A(1); the earlier one on a full tie. Combination i, just
// designed, takes Mi over from the governing one so far (sizes `ref`, steel
// `refSteel`) when it governs.
void Tervane::considerGoverning(std::int64_t i, FoundationKind kind, Sizes& ref, double& refSteel) {
  const double steel = Module1().A[1];
  double S, Sref;
  if (isPileCap(kind)) {
    S = Asem * Bsem * Hsem;
    Sref = ref.A * ref.B * ref.H;
  } else {
    S = Asem * Bsem;
    Sref = ref.A * ref.B;
  }
  if (S == Sref && steel > refSteel) {
    refSteel = steel;
    Mi = i;
  }
  if (S > Sref) {
    refSteel = steel;
    ref = Sizes{Asem, Bsem, Hsem};
    Mi = i;
  }
}

// The design of the governing combination completed: bars, edge thickness,
// economic height, eccentric design, plain-concrete check, price.
bool Tervane::completeGoverning(FoundationKind kind) {
  StaticText32.setText("");
  StaticText33.setText("");
  StaticText13.setText(std::to_string(Mi));
  StaticText13.refresh();
  Calcul_Combinaison(Mi);
  sizeFoundation(*this, kind);
  reinforce(*this, kind);

  chooseGoverningBars(kind);
  Affiche_Resultats();

  if (noBarChosen())
    showNoBarMessage();
  else if (isSoilFooting(kind) && PopupMenu2.listIndex() == 2)
    Recherche_H_eco();

  if (M_elu != 0 || H_elu != 0) {
    if (!completeEccentricDesign()) return false;
  } else if (isSoilFooting(kind)) {
    Verif_contrainte_beton();
  }

  if (coverEveryCombination()) {
    chooseGoverningBars(kind);
    if (noBarChosen()) showNoBarMessage();
  }
  Affiche_Resultats();
  return true;
}

// The bars of the two main groups (and a cap's own bars) chosen for the
// steel areas found, and the edge thickness they give.
void Tervane::chooseGoverningBars(FoundationKind kind) {
  chooseFootingBars(*this);
  if (isPileCap(kind)) Choix_Aciers_Massif_Pieux();
  Calcul_e();
}

// The eccentric design of the governing combination on its final height,
// its bars chosen again: the two main groups and, for a pile cap, its own
// groups, which follow from them (choosing the main groups alone would
// leave a cap without its hoops or frames). False when it stopped the run
// (message 10).
bool Tervane::completeEccentricDesign() {
  if (!Calcul_avec_M_et_H()) {
    abandonRun(true);
    return false;
  }
  if (bendingNotDesignable_ &&
      std::find(bendingFailures_.begin(), bendingFailures_.end(), Mi) == bendingFailures_.end())
    bendingFailures_.push_back(Mi);
  // The price below uses the edge thickness of the final height.
  chooseGoverningBars(foundationKind());
  if (noBarChosen()) showNoBarMessage();
  return true;
}

// The governing combination needs the most steel parallel to A; on the same
// sizes another may need more parallel to B (a centred load beside an
// eccentric one). The steel shown covers every combination the last pass
// designed on the sizes shown: true when it had to be raised.
bool Tervane::coverEveryCombination() {
  const Sizes shown = shownSizes(Sizes{Asem, Bsem, Hsem});
  // After the economic height search the pass was on another height.
  if (!(shown == sizesAsShown())) return false;
  Module1State& m1 = Module1();
  bool raised = false;
  for (std::size_t i = 1; i <= 26; ++i)
    for (int c = 1; c <= 2; ++c)
      if (m1.TabResultat[i][static_cast<std::size_t>(6 + c)] > m1.A[static_cast<std::size_t>(c)]) {
        m1.A[static_cast<std::size_t>(c)] = m1.TabResultat[i][static_cast<std::size_t>(6 + c)];
        raised = true;
        const AreaBasis from{AreaRule::OtherCombination, static_cast<std::int64_t>(i)};
        if (c == 1)
          steelBasis.replaceA1(from);
        else
          steelBasis.replaceA2(from);
        otherCombinationSteel[static_cast<std::size_t>(c - 1)] = combinationSteel_[i][static_cast<std::size_t>(c - 1)];
      }
  if (raised) {
    showNumber(StaticText18, m1.A[1], 2);
    showNumber(StaticText20, m1.A[2], 2);
  }
  return raised;
}

// A completed design can be built as shown: its plan holds its column and a
// pile cap's holds its piles (planHolds). One that cannot ends the run with
// message 6, the sizes too small, unless this run has said so already.
bool Tervane::planIsBuildable(FoundationKind kind) {
  const Module1State& m1 = Module1();
  if (planHolds(PlanSizes{kind, Asem, Bsem, Ap, Bp, m1.D_pieu, m1.e_pieux})) return true;
  if (!message6Said_) sayTooSmall();
  emptyResults();
  return false;
}

// A completed pile cap lays every bar group its design needs: its table,
// as the manual reinforcement dialog proposes it, keeps the rule that the
// dialog holds every choice to. One whose bars cannot be laid (no hoop or
// frame diameter keeps to the minimum spacing on its height, say) ends the
// run saying so, with what the engineer can change, rather than completing
// without them; it blames no size. A cap whose main groups found no bar has
// said so (message 8).
bool Tervane::capBarsLaid(FoundationKind kind) {
  const Module1State& m1 = Module1();
  if (!isPileCap(kind) || noBarChosen()) return true;
  const BarGroups proposed = proposedBarGroups(kind, m1.AI, Nb_quadrillage);
  const BarGroupCheck check = checkBarGroups(kind, proposed, m1.A);
  if (check.fault == BarGroupFault::None) return true;
  writeHeldLabels();
  showErrorText(barsNotLaidMessage(kind, check.group));
  emptyResults();
  return false;
}

// Message 6: the sizes are too small.
void Tervane::sayTooSmall() {
  writeHeldLabels();
  Erreur(6);
  message6Said_ = true;
}

// A completed design shown: its price, the two buttons, and the warnings of
// the run. A result that is not sound ends the run as a foundation that
// cannot be designed.
bool Tervane::showResults(FoundationKind kind) {
  const double price = Calcul_prix();
  if (!resultsAreSound(price)) {
    abandonRun(true);
    return false;
  }
  showNumber(StaticText21, price, 2);
  PushButton2.setEnabled(true);
  PushButton4.setEnabled(true);
  writeHeldLabels();

  if (!bendingFailures_.empty()) {
    platform::MessageBoxRequest box;
    box.message = combinationNames(bendingFailures_) +
                  " : moment r\u00e9duit sup\u00e9rieur \u00e0 0,48, la semelle ne peut pas \u00eatre calcul\u00e9e "
                  "en flexion. Augmentez la hauteur de la semelle.";
    platform::backend().messageBox(box);
  }
  warnColumnStress(kind);
  return true;
}

// Two beeps and a box when the stress under the column of a cap on two to
// four piles, as its sizing last worked it out, is beyond 1.3 Fc28 / 1.5.
void Tervane::warnColumnStress(FoundationKind kind) {
  if (kind < FoundationKind::TwoPiles || !(Sigma_sous_poteau > 1.3 * static_cast<double>(BAEL().Fc28) / 1.5)) return;
  writeHeldLabels();
  platform::backend().beep();
  platform::backend().beep();
  platform::MessageBoxRequest box;
  box.message = "Contrainte sous poteau sup\u00e9rieure \u00e0 1,3*Fc28/1,5 !!";
  platform::backend().messageBox(box);
}

// The bar choice found no admissible bar for one of the two main groups.
// (A cap's own searches of hoops or frames that find none leave them at 0,
// as the rule states, without a message.)
bool Tervane::noBarChosen() const {
  const auto& AI = Module1().AI;
  return AI[1][2] == 0 || AI[2][2] == 0;
}

// Message 8, with the window behind it showing the run so far.
void Tervane::speakNoBarMessage() {
  writeHeldLabels();
  Erreur(8);
}

void Tervane::showNoBarMessage() {
  if (!message8Shown_) {
    if (holdRoundSignals_)
      roundSignals_.push_back(RoundSignal::NoBarMessage);
    else
      speakNoBarMessage();
  }
  message8Shown_ = true;
}

// What a completed run shows and leaves for the note and the drawing: every
// size, area, count, mass and price finite and not negative.
bool Tervane::resultsAreSound(double price) const {
  const Module1State& m1 = Module1();
  bool ok = finiteNonNegative(Asem) && finiteNonNegative(Bsem) && finiteNonNegative(Hsem) && finiteNonNegative(e) &&
            finiteNonNegative(m1.Pda) && finiteNonNegative(price);
  for (double a : m1.A) ok = ok && finiteNonNegative(a);
  for (const auto& row : m1.AI)
    for (int c = 1; c <= 3; ++c) ok = ok && finiteNonNegative(row[static_cast<std::size_t>(c)]);
  return ok;
}

// A run that stops before its end: message 10 for a foundation that cannot
// be designed, one beep for the cancel key; the sizes and steel shown so far
// are emptied. No price is shown, neither one of the run (the économique
// search prices the footing before the run has completed it) nor one of an
// earlier press: a run that did not complete has none.
void Tervane::abandonRun(bool failed) {
  showText(StaticText21, "");
  // A round that stops is the final one: what it held back comes first.
  if (holdRoundSignals_) giveRoundSignals();
  writeHeldLabels();
  if (failed)
    Erreur(10);
  else
    platform::backend().beep();
  emptyResults();
}

// Every result the form shows is emptied: sizes, steel, plain-concrete
// marks and price, of this run or of an earlier press. No design.
void Tervane::emptyResults() {
  showText(StaticText19, "");
  showText(StaticText29, "");
  showText(StaticText30, "");
  showText(StaticText18, "");
  showText(StaticText20, "");
  showText(StaticText21, "");
  StaticText32.setText("");
  StaticText33.setText("");
  Mi = 0;
}

// Steps 12 and 13: the size fields take the results of a completed run, or
// get back what they held: an earlier run's sizes what those stood in for,
// the others the sizes as read.
void Tervane::endRun(bool completed, const std::array<std::string, 3>& read) {
  writeHeldLabels();
  holdingLabels_ = false;
  if (completed) {
    EditField18.setText(StaticText19.text());
    EditField19.setText(StaticText29.text());
    EditField20.setText(StaticText30.text());
  } else {
    EditField18.setText(read[0]);
    EditField19.setText(read[1]);
    EditField20.setText(read[2]);
    forgetRunSizes();
  }
  StaticText19.setVisible(false);
  StaticText29.setVisible(false);
  StaticText30.setVisible(false);

  StaticText31.setText("");
  if (!Fl_Poteau_OK) {
    platform::MessageBoxRequest box;
    box.message = "V\u00e9rifiez les dimensions du poteaux ou augmentez la qualit\u00e9 du b\u00e9ton !";
    platform::backend().messageBox(box);
  }
}

// "Calculer".
void Tervane::PushButton1_Action() { Lance_Calcul(); }
