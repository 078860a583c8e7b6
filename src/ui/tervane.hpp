#pragma once
// The main design window: the engineer's input form, the results the
// calculation writes back into it, and the working values of the current
// foundation. One class carries the operations of several parts of the
// program as its own methods; each part declares its methods in its own
// section below and defines them in src/ui (the calculation in
// src/ui/calculation), in this window's target, so the code below the window
// never depends on it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design/calculated_foundation.hpp"
#include "design/footing_bars.hpp"
#include "design/foundation_kind.hpp"
#include "design/steel_basis.hpp"
#include "output/note/note_calcul.hpp"
#include "platform/controls.hpp"
#include "platform/graphics.hpp"
#include "platform/menu.hpp"
#include "platform/window.hpp"

// The load table: row 0 permanent G, 1 imposed Q, 2 snow Sn, 3 wind Wn,
// 4 accidental Fa; column 0 vertical force V (MN), 1 moment M (MN·m),
// 2 horizontal force H (MN). An index outside 0..4 / 0..2 throws
// std::out_of_range.
class LoadTable {
 public:
  static constexpr int Rows = 5;
  static constexpr int Columns = 3;
  double& operator()(std::int64_t row, std::int64_t column) { return values_.at(slot(row, column)); }
  double operator()(std::int64_t row, std::int64_t column) const { return values_.at(slot(row, column)); }

 private:
  static std::size_t slot(std::int64_t row, std::int64_t column);
  std::array<double, Rows * Columns> values_{};
};

class Tervane : public platform::Window {
 public:
  // Builds the window: window settings, every control with its design-time
  // properties, then the event bindings. The window is not opened here; the
  // accessor tervane() opens it.
  Tervane();

  // ---------------------------------------------------------------- form
  // Controls, in the order the window creates them (which is also their
  // stacking order: the overlay labels lie above their fields). Every
  // control lives as long as the window. The load grid's members are in the
  // seven control arrays; a member is written Array(index).
  platform::ControlArray<platform::StaticText> Charge;  // row names G, Q, Sn, Wn, Fa
  platform::ControlArray<platform::StaticText> Unite;   // row unit labels
  platform::ControlArray<platform::EditField> EditG;    // index 0 V, 1 M, 2 H
  platform::ControlArray<platform::EditField> EditQ;
  platform::ControlArray<platform::EditField> EditSn;
  platform::ControlArray<platform::EditField> EditWn;
  platform::ControlArray<platform::EditField> EditFa;

  platform::PushButton& PushButton1;  // "Calculer", default button
  platform::PushButton& PushButton2;  // "Dessiner"
  platform::StaticText& StaticText1;
  platform::PopupMenu& PopupMenu1;    // foundation type: 0 isolated, 1 strip, 2..5 pile cap on 1..4 piles
  platform::Canvas& Canvas1;          // small mark
  platform::PushButton& PushButton3;  // "Effacer"
  platform::PopupMenu& PopupMenu2;    // plan-shape rule
  platform::PopupMenu& PopupMenu3;    // crack class
  platform::Canvas& Canvas2;          // load sign convention
  platform::GroupBox& GroupBox2;      // frame of the load grid

 private:
  bool loadGridMade_;  // creates the members of the load grid at their place in the order

 public:
  platform::PushButton& PushButton4;  // "Note calcul"
  platform::CheckBox& CheckBox1;      // "Dessin condensé"
  platform::EditField& EditField1;    // footing reference
  platform::StaticText& MegaN;        // template
  platform::StaticText& Tonnes;       // template
  platform::StaticText& StaticText6;
  platform::StaticText& StaticText7;
  platform::StaticText& StaticText8;
  platform::StaticText& StaticText9;
  platform::EditField& EditField14;  // column side a (m)
  platform::EditField& EditField15;  // column side b (m)
  platform::EditField& EditField16;  // shaft height / pile diameter (m)
  platform::EditField& EditField17;  // soil over the footing / pile spacing (m)
  platform::EditField& EditField2;   // steel grade FE (MPa)
  platform::EditField& EditField3;   // soil stress q (MPa) / slab thickness (m)
  platform::StaticText& StaticText11;
  platform::StaticText& StaticText12;
  platform::EditField& EditField18;    // footing side A (m)
  platform::StaticText& StaticText19;  // overlay of EditField18
  platform::EditField& EditField19;    // footing side B (m)
  platform::StaticText& StaticText29;  // overlay of EditField19
  platform::StaticText& StaticText14;
  platform::EditField& EditField20;    // footing height H (m)
  platform::StaticText& StaticText30;  // overlay of EditField20
  platform::StaticText& StaticText15;
  platform::StaticText& StaticText16;
  platform::StaticText& StaticText17;  // "(ELU)"
  platform::StaticText& StaticText18;  // steel section Aa (cm2)
  platform::StaticText& StaticText20;  // steel section Ab (cm2)
  platform::StaticText& StaticText21;  // price
  platform::StaticText& StaticText22;
  platform::EditField& EditField21;  // top level A.S. (text)
  platform::StaticText& StaticText23;
  platform::EditField& EditField22;  // excavation bottom level F.F. (text)
  platform::StaticText& StaticText24;
  platform::EditField& EditField23;  // number of footings / strip length
  platform::StaticText& StaticText10;
  platform::StaticText& MegaNml;       // template
  platform::StaticText& Tonnesml;      // template
  platform::StaticText& StaticText25;  // template
  platform::StaticText& StaticText26;  // template
  platform::StaticText& StaticText27;  // template
  platform::StaticText& StaticText28;  // template
  platform::StaticText& StaticText13;  // combination number
  platform::StaticText& StaticText31;  // status line
  platform::StaticText& StaticText32;  // "non armé" beside Aa
  platform::StaticText& StaticText33;  // "non armé" beside Ab
  platform::StaticText& StaticText2;   // template
  platform::StaticText& StaticText3;   // template
  platform::CheckBox& CheckBox2;       // "Massif avec fût"
  platform::StaticText& StaticText4;
  platform::StaticText& StaticText5;
  platform::StaticText& StaticText34;  // template
  platform::StaticText& StaticText35;  // template
  platform::StaticText& StaticText36;  // template
  platform::StaticText& StaticText37;  // template
  platform::StaticText& StaticText38;  // template
  platform::StaticText& StaticText39;  // template
  platform::StaticText& StaticText40;  // template
  platform::StaticText& StaticText41;  // template

  // ---------------------------------------------------------- properties
  // Working and final values of the current foundation. All start at 0
  // (Fl_Poteau_OK false); nothing resets them as a whole, "Effacer" included.
  LoadTable TabDUZ;                      // loads in MN, MN·m
  double Ap = 0;                         // column (wall, shaft) side a, m
  double Bp = 0;                         // column side b, m
  double q = 0;                          // soil stress, MPa; slab thickness for a pile cap, m
  double Asem = 0;                       // plan side A, m
  double Bsem = 0;                       // plan side B, m
  double Hsem = 0;                       // height H, m
  double coef_comb = 0;                  // factor on G in the current combination
  double coef_vent = 0;                  // factor on the soil stress in the current combination
  double N_elu = 0;                      // vertical force of the current combination, MN
  double M_elu = 0;                      // moment of the current combination, MN·m
  double H_elu = 0;                      // horizontal force of the current combination, MN
  std::int64_t Mi = 0;                   // governing combination, 1..26, 0 when none
  std::int64_t Cla = 0;                  // anchorage length in bar diameters
  double e = 0;                          // edge thickness, m
  double Mfu = 0;                        // bending moment under M or H, MN·m
  SteelBasis steelBasis;                 // what A(1) and A(2) were worked out from, for the note
  std::int64_t Nb_cadres = 0;            // frames of the starter cage
  std::int64_t Nb_epingles = 0;          // pins of the starter cage
  double Esp_cadres = 0;                 // frame spacing, m
  double ecx = 0;                        // horizontal scale, points per metre
  double ecy = 0;                        // vertical scale, points per metre
  double ecc = 0;                        // scale, cm of drawing per metre (1.5, 0.75 between whole ones)
  double H_fut = 0;                      // shaft height; pile diameter for a pile cap, m
  double H_terresursemelle = 0;          // soil over the footing; pile spacing for a pile cap, m
  double Tirant_pieux = 0;               // tie force, MN
  double Sigma_bielle_poteau = 0;        // strut stress at the column, MPa
  double Sigma_bielle_pieu = 0;          // strut stress at a pile, MPa
  double Inclinaison_bielle = 0;         // strut inclination, radians
  double Sigma_cisaillement = 0;         // shear stress, MPa
  bool Fl_Poteau_OK = false;             // column bearing check of a two-pile cap
  double Ssem = 0;                       // plan area of a 3- or 4-pile cap, m2
  double C2_3_pieux = 0;                 // overall depth of a 3-pile cap, m
  double C3_3_pieux = 0;                 // overall width of a 3-pile cap, m
  std::int64_t Nb_quadrillage = 0;       // bars of the grid of a 3- or 4-pile cap
  double Sigma_sous_poteau = 0;          // stress under the column, MPa
  double Somme_Sigma_bielle_poteau = 0;  // summed strut stress under the column, MPa
  std::int64_t Nb_Lit = 0;               // layers of main bars of a 2-pile cap
  double Epaisseur_dalle = 0;            // slab thickness over a pile cap, m
  // For an A(1) or A(2) raised to the area of another combination: what
  // that combination worked the area out from, for the note.
  std::array<SteelBasis, 2> otherCombinationSteel;

  // The selected foundation kind (PopupMenu1).
  FoundationKind foundationKind() const;

  // ------------------------------------------------------------ window
  // Construction hooks.
  void Layout();
  void CreateControls();

  // Control event handlers.
  void PushButton1_Action();
  void PopupMenu1_Change();
  void PushButton3_Action();
  void PopupMenu2_Change();
  void PopupMenu3_Change();
  void Canvas2_Paint(platform::Graphics& g);
  void CheckBox1_Action();
  void CheckBox1_Open();
  void EditField16_TextChange();
  void CheckBox2_Action();

  // Load grid.
  void Enable_M_H();
  void Disable_M_H();

  // Clears the form ("Effacer", "Nouveau").
  void Efface();
  // A change of foundation type or of condensed drawing, like a press that
  // does not complete, leaves no result of an earlier press on the form:
  // the combination number, the steel areas, their plain-concrete marks
  // and the price are emptied, the size fields give back what a run's sizes
  // stood in for, and "Note calcul" waits for the next completed
  // calculation.
  void dropEarlierPress();
  // "Fichier" > "Nouveau": the form cleared as "Effacer" clears it, no
  // result of the last job's presses left, and "Dessiner" and "Note calcul"
  // disabled as on a fresh window until the next completed calculation.
  void clearForNewJob();

  // Puts back the three pop-up selections saved with the preferences. The
  // form takes the shape of the restored foundation type, as when it is
  // picked, but the type's rules that set options (the concrete strength
  // and its check mark, the footing shape) run only when a type is picked:
  // the options come back as they were saved.
  void restoreSelections(int foundationType, int planShape, int crackClass);

  // ------------------------------------------------- load unit and menus
  // The entries of the shared menu bar, looked up by name at each call.
  platform::MenuItem& UntitledMenu12();
  platform::MenuItem& Metre();
  platform::MenuItem& AppleAbout();
  platform::MenuItem& UntitledMenu14();
  platform::MenuItem& MCopieMetre();
  platform::MenuItem& MImprimeMetre();
  platform::MenuItem& MEnregistreMetre();
  platform::MenuItem& MAfficheMetre();
  platform::MenuItem& Beton();
  platform::MenuItem& BetonAutre();
  platform::MenuItem& Beton30();
  platform::MenuItem& Beton25();
  platform::MenuItem& Beton20();
  platform::MenuItem& Semelles();
  platform::MenuItem& SemellePyra();
  platform::MenuItem& SemelleRect();
  platform::MenuItem& UntitledMenu0();
  platform::MenuItem& SemelleCoffree();
  platform::MenuItem& SemelleNonCoffree();
  platform::MenuItem& Fixer();
  platform::MenuItem& FixerEspac();
  platform::MenuItem& FixerDiamDispo();
  platform::MenuItem& Options();
  platform::MenuItem& OptionEcran();
  platform::MenuItem& OptionImprimante();
  platform::MenuItem& UntitledMenu1();
  platform::MenuItem& OptionCalcul();
  platform::MenuItem& UntitledMenu2();
  platform::MenuItem& OptionT();
  platform::MenuItem& OptionMN();
  platform::MenuItem& UntitledMenu3(int index);
  platform::MenuItem& PrixBA();
  platform::MenuItem& UntitledMenu4();
  platform::MenuItem& ChA_auto();
  platform::MenuItem& ChA_manuel();
  platform::MenuItem& UntitledMenu5();
  platform::MenuItem& EditSelectAll();
  platform::MenuItem& EditDupliquer();
  platform::MenuItem& UntitledMenu6();
  platform::MenuItem& EditClear();
  platform::MenuItem& EditPaste();
  platform::MenuItem& EditCopy();
  platform::MenuItem& EditCut();
  platform::MenuItem& UntitledMenu7();
  platform::MenuItem& EditUndo();
  platform::MenuItem& UntitledMenu8();
  platform::MenuItem& FileQuit();
  platform::MenuItem& UntitledMenu9();
  platform::MenuItem& FileImp();
  platform::MenuItem& FileFimp();
  platform::MenuItem& UntitledMenu10();
  platform::MenuItem& FileNew();

  // Binds the window's handlers of the two load-unit items of the shared
  // menu bar; they always return false.
  void AddMenuHandlers();
  bool _OptionMN_Action();
  bool _OptionT_Action();
  // Sets the five unit labels from the foundation type and BAEL().MN.
  void Update_Unite();

  // ------------------------------------------------------- calculation
  // (defined in src/ui/calculation, over the window-free rules and design
  // state of src/design)
  // One complete design of the foundation in the form; true when the run
  // completed (inputs accepted, every combination sized, not stopped).
  bool Lance_Calcul();
  bool Lit_Donnees();
  void Calcul_Combinaison(std::int64_t i);
  void Calcul_Ancrage(std::int64_t fe);
  void DimSemelle();
  double CalDs(double A, double B);
  bool Test_Dim(double A, double B, double d);
  void Affiche_Resultats();
  void Calcul_Acier(double Nu, double Ns);
  void Choixacier1();
  void Choixacier2();
  void CalLong();
  void Recherche_H_eco();
  void Calcul_e();
  double Calcul_prix();
  // False when no side A up to the 20 m limit carries the load (Asem is then 0).
  bool Calcul_avec_M_et_H();
  void Verif_contrainte_beton();
  void Dimsemelle_1_pieu();
  void Calcul_Acier_1_pieu(double Nu, double Ns);
  void Dimsemelle_2_pieux();
  void Calcul_Acier_2_pieux(double Nu, double Ns);
  void Dimsemelle_3_pieux();
  void Calcul_Acier_3_pieux(double Nu, double Ns);
  void Dimsemelle_4_pieux();
  void Calcul_Acier_4_pieux(double Nu, double Ns);
  void Choix_Aciers_Massif_Pieux();

  // ---------------------------------------------- note and drawing sheet
  // (defined in src/ui: the two buttons and a cap's bar completion in
  // tervane_commands.cpp, the runs and their quantities in tervane_runs.cpp,
  // the kept foundation in tervane_foundation.cpp, and the bodies of the
  // documents in tervane_note.cpp, tervane_sheet.cpp and
  // tervane_condensed.cpp, each a thin call of the window-free outputs of
  // src/output, which draw from the kept foundation)
  // Whether the latest calculation completed (false before the first). A
  // note is composed only from a completed one.
  bool lastCalculationCompleted() const { return calculationCompleted_; }
  // The calculated foundation that every output reads: kept by
  // keepCalculatedFoundation, which copies the window's sizes, levels and
  // options and the design state's bars and starter bars into it. A
  // completed calculation keeps it, and so does the drawing command once the
  // bars and the starter bars are chosen.
  const CalculatedFoundation& calculatedFoundation() const { return calculated_; }
  void keepCalculatedFoundation();
  // "Dessiner": recalculates, has the bars chosen (and completes a pile
  // cap's), asks for the starter bars and runs Lance_Dessin; nothing after a
  // calculation that stopped.
  void PushButton2_Action();
  // "Note calcul": runs Lance_Note_Calcul; only a beep while the latest
  // calculation did not complete.
  void PushButton4_Action();
  // The two output runs; each composes a new document in Module1().FDessin,
  // prints it when `printer` and writes it as a drawing file that the
  // desktop opens when `screen`, in that order. The sheet run also sets e,
  // the starter cage, Module1().Vb and Module1().Pda first, and pre-fills
  // the take-off last.
  void Lance_Note_Calcul(bool screen, bool printer);
  void Lance_Dessin(bool screen, bool printer);
  // The first step of the sheet run: edge height e, frame spacing and counts
  // of the starter cage, concrete volume and steel mass of the foundation.
  void workOutDrawnQuantities();
  // The counts and lengths of a pile cap's bars as the sheet draws them,
  // completed in Module1().AI after the manual choice.
  void completeCapBars();
  // The bodies of the documents: the note (of the latest completed
  // calculation, as it was when it completed), the one-footing sheet (which
  // leaves its section scale in ecc, ecx and ecy), the condensed sheet's
  // fixed frame and its rows of isolated or strip footings.
  void Note_Calcul();
  void Dessine_Pas_Cond();
  void drawCondensedFrame();
  void Dessine_Cond_I();
  void Dessine_Cond_F();

  // ---------------------------------------------------- dialog openers
  // (declared by the option dialogs and the manual reinforcement dialog)
  // Asks for the column starter bars before a drawing sheet is composed.
  // False when the engineer cancelled the dialog: no sheet is drawn.
  bool Choix_Attentes();
  // Lets the engineer choose the bars of the current foundation by hand;
  // for a footing the bar lengths are then worked out again. False when the
  // engineer cancelled the dialog: the bar table is left as it was and no
  // sheet is drawn.
  bool Choix_Aciers_Manuel();

 protected:
  void Event_Open() override;
  void Event_Close() override;
  // The window has no close box: the window manager's close control quits
  // the program, as "Quitter" does.
  bool cancelClose() override;

 private:
  template <class T>
  T& make(const char* name, int left, int top, int width, int height, int tab, int index = -1);
  bool makeLoadGrid();
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  void typeOptionRules(FoundationKind kind);
  void soilFootingRules(FoundationKind kind);
  void pileCapRules();

  // Sets a flag for the length of a scope and puts back its value however
  // the scope ends.
  class FlagScope {
   public:
    explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = before_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

   private:
    bool& flag_;
    bool before_;
  };

  // The five load rows G, Q, Sn, Wn and Fa, each of columns V, M and H.
  std::array<platform::ControlArray<platform::EditField>*, 5> loadRows();

  // Whether the foundation-type rules last shaped the form for a pile cap.
  bool formIsPileCap_ = false;
  // Set while restoreSelections puts back the saved foundation type.
  bool restoringSelections_ = false;
  // What each field of the form gives back is kept by the field itself,
  // beside the text and its writer (platform::EditField): the text a run's
  // sizes or the pile rule's spacing stand in for, and what condensed
  // drawing set aside.
  //
  // Ticking "Dessin condensé" sets aside what it closes or empties: the
  // moments and horizontal forces, and with the shaft the shaft itself,
  // whose height field then holds what is set aside, and the fields
  // unticking it empties. Returns the message that says what the engineer
  // had given of it, empty when there is nothing to say. Unticking gives it
  // all back as it was.
  std::string setAsideForCondensedDrawing();
  void giveBackAfterCondensedDrawing();
  // The fields the shaft's unticked rules empty, which ticking "Dessin
  // condensé" sets aside with the shaft.
  std::vector<platform::EditField*> shaftFields();
  // Every field of the load grid's M and H columns.
  std::vector<platform::EditField*> momentFields();
  // The size fields give back what a completed run's sizes stand in for
  // (what was there before the run: typed, empty, a strip's "1"); a field
  // written since keeps its text. "Effacer", a change of foundation type,
  // of plan shape, of the shaft or of condensed drawing, and a press that
  // does not complete: no size of an earlier run stays on the form to be
  // imposed on the next press.
  void forgetRunSizes();
  // Set by Lance_Calcul: the latest run completed.
  bool calculationCompleted_ = false;
  // The value the outputs read (keepCalculatedFoundation).
  CalculatedFoundation calculated_;
  // What the note of the latest completed calculation states: the
  // calculated foundation with the loads, the crack class, the soil stress,
  // the options and the results that calculation read and left, gathered
  // by keepNoteInput when it completed. A form or an option changed since
  // changes nothing of it until the next calculation completes.
  void keepNoteInput();
  note::NoteInput keptNote_;

  // ---- phases of Lance_Calcul (src/ui/calculation/calcul_lance.cpp)
  struct Sizes {
    double A = 0, B = 0, H = 0;
    friend bool operator==(const Sizes&, const Sizes&) = default;
  };
  void startRun();
  void endAfterInputError();
  void keepPileValues(FoundationKind kind);
  std::array<std::string, 3> showSizesWhileRunning();
  bool designable();
  bool runCombinations(FoundationKind kind, const Sizes& imposed, bool onFoundSizes);
  bool sizeCombination(std::int64_t i, FoundationKind kind, const Sizes& imposed);
  bool reinforceCombination(std::int64_t i, FoundationKind kind, bool onFoundSizes);
  void considerGoverning(std::int64_t i, FoundationKind kind, Sizes& ref, double& refSteel);
  bool designOnFoundSizes(FoundationKind kind);
  bool settleFoundation(FoundationKind kind);
  bool planIsBuildable(FoundationKind kind);
  bool capBarsLaid(FoundationKind kind);
  void sayTooSmall();
  void giveRoundSignals();
  void signalNoBarFits();
  void warnColumnStress(FoundationKind kind);
  void refuseCapDepth();
  void workOutThreePileCap();
  Sizes sizesAsShown() const;
  static Sizes shownSizes(const Sizes& s);
  // The window's values the bar lengths of the two main groups read.
  FootingBarSite footingBarSite() const;
  // The bar choice of the two main groups under free spacing or under the
  // typed spacing (Choixacier1, Choixacier2).
  void chooseBars(bool freeSpacing);
  // Pieces of the footing sizing (src/ui/calculation/calcul_semelle.cpp).
  double depthUnder(double A, double B, double H) const;
  bool showFooting(double A, double B, double typedH);
  // Pieces of the price and the economic height search
  // (src/ui/calculation/calcul_resultats.cpp).
  double footingVolume(double H, double edge) const;
  double edgeThickness(bool pyramidal) const;
  static double pyramidalEdge(double phi);
  struct ConcreteFloor {
    bool applies = false;
    bool pyramidal = false;
    double leastEdge = 0;
    double price(const Tervane& w, double h) const;
  };
  ConcreteFloor concreteFloor(bool pyramidal) const;
  bool completeGoverning(FoundationKind kind);
  void chooseGoverningBars(FoundationKind kind);
  bool completeEccentricDesign();
  bool coverEveryCombination();
  bool showResults(FoundationKind kind);
  bool noBarChosen() const;
  void showNoBarMessage();
  void speakNoBarMessage();
  bool resultsAreSound(double price) const;
  void abandonRun(bool failed);
  void emptyResults();
  void endRun(bool completed, const std::array<std::string, 3>& read);

  // What one run tells the engineer once: message 6 (imposed sizes too
  // small), message 8 (no bar), and the combinations whose cantilever could
  // not be designed in bending. (message6Shown_ also stands for "not to be
  // said" on the sizes the run found; message6Said_ is whether it was.)
  bool message6Shown_ = false;
  bool message8Shown_ = false;
  bool message6Said_ = false;
  // Set by the footing sizing when the sides imposed on it were too small:
  // on the sizes the run found, those sizes do not hold.
  bool imposedTooSmall_ = false;
  // While the rounds of design and completion run, what a round would tell
  // the engineer (the bar choice's beep, message 8) is held back; only the
  // final round's is given, in its order.
  enum class RoundSignal { Beep, NoBarMessage };
  bool holdRoundSignals_ = false;
  std::vector<RoundSignal> roundSignals_;
  // Set by a pile cap's sizing whose height search ended without a depth
  // that passes its checks: the cap cannot be designed.
  bool capDepthNotFound_ = false;
  std::vector<std::int64_t> bendingFailures_;
  // Set by Calcul_avec_M_et_H: the cantilever's reduced moment is beyond
  // what the section design takes.
  bool bendingNotDesignable_ = false;
  // The governing sizes of the last pass over the combinations.
  Sizes foundSizes_;
  // What each combination of the last pass worked its A(1) and A(2) out
  // from (row i for combination i, as TabResultat).
  std::array<std::array<SteelBasis, 2>, 27> combinationSteel_{};

  // ---- the labels a run writes as it goes (src/ui/calculation/calcul_resultats.cpp)
  // The sizes, steel areas and price shown in StaticText19, 29, 30, 18, 20
  // and 21. While a run goes on, what it writes there is held and written
  // once, when the run ends or before it shows a box; outside a run it is
  // written at once. Formatting them at every combination was most of a
  // run's time.
  void showNumber(platform::StaticText& label, double x, int decimals);
  void showText(platform::StaticText& label, std::string text);
  void holdLabels();
  void writeHeldLabels();
  struct HeldLabel {
    platform::StaticText* label = nullptr;
    bool held = false;
    bool number = false;  // the text is rtoa(value, decimals)
    double value = 0;
    int decimals = 0;
    std::string text;
  };
  HeldLabel* heldLabel(const platform::StaticText& label);
  std::array<HeldLabel, 6> heldLabels_;
  bool holdingLabels_ = false;
};

// The single main window: created and opened on first use, the same instance
// afterwards (a closed window is replaced by a fresh one).
Tervane& tervane();
// The window when it exists and is not closed, else nullptr.
Tervane* tervaneIfOpen();
// Destroys the instance (test fixtures).
void resetTervane();

// What the window manager's close control does; the application routes it to
// its quit command. By default it ends the event loop.
void setTervaneQuitHook(std::function<void()> hook);
