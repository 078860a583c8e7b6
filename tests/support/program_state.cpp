/*
 * Brings the program back to its start state for tests and builds documents on that state.
 * resetProgramState tears down windows and dialogs, then the application and menu bar, then the
 * design, drawing, geometry and schedule modules. newActiveDocument chains that reset with the
 * Plandrex defaults and newDocument.
 */
#include "support/program_state.hpp"

#include <memory>

#include "app/about.hpp"
#include "app/app.hpp"
#include "app/nom.hpp"
#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "drawing/document/dialog_impression.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/geometry/ellipse_solvers.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "output/condensed/condensed_rows.hpp"
#include "output/schedule/subdessin.hpp"
#include "takeoff/dmetre.hpp"
#include "takeoff/printout.hpp"
#include "takeoff/wmetre.hpp"
#include "ui/dialog_adispo.hpp"
#include "ui/dialog_attentes.hpp"
#include "ui/dialog_choix_acier_manuel.hpp"
#include "ui/dialog_espact.hpp"
#include "ui/dialog_fc28.hpp"
#include "ui/dialog_mh.hpp"
#include "ui/dialog_prix.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace testsupport {

void resetProgramState() {
  // Windows first, while the menu bar their views show still exists.
  resetAbout();
  resetNom();
  resetDMetre();
  resetWMetre();
  takeoff::resetPrinterDialog();
  resetDialogADispo();
  resetDialogAttentes();
  resetDialogChoixAcierManuel();
  resetDialogEspact();
  resetDialogFc28();
  resetDialogMH();
  resetDialogPrix();
  resetDialErreur();
  resetDialogImpression();
  resetTervane();
  // The quit hook is emptied so that a hook one test installs never runs in a later one.
  setTervaneQuitHook({});
  resetApp();
  resetMenu();
  resetModule1();
  resetBAEL();
  resetWDModule1();
  resetGeometrie();
  resetPerp_Oval();
  resetTang_Oval();
  resetDessine_Pointille();
  resetSubDessin();
}

void startCondensedSchedules() {
  createCondensedRows();
  // Ring index -1 leaves each of the two tables empty.
  Module1().Nb_Sem_F = -1;
  Module1().Nb_Sem_I = -1;
}

WDessin& newDocument() {
  // Assigning the new pointer destroys any previous current document, so references to it no
  // longer hold.
  Module1().FDessin = std::make_unique<WDessin>();
  WDessin& d = *Module1().FDessin;
  // The document gets its own page setup, copied from the shared one through its setup string, and
  // it is in place before Init_Dessin runs.
  d.MyPSetup.emplace();
  d.MyPSetup->setSetupString(Module1().MyPSetup.setupString());
  d.Init_Dessin();
  return d;
}

WDessin& newActiveDocument() {
  // The reset comes first so that it does not wipe the defaults set next.
  resetProgramState();
  Init_Defauts_PLDRX();
  return newDocument();
}

}  // namespace testsupport
