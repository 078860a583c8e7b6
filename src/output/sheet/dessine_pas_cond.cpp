// The drawing sheet of one foundation: the header, the bar schedule, the
// mass, volume and scale lines (and the concrete strength of a pile cap),
// then the sections at the scale chosen here.
//
// Units: points of the page, y growing downwards; the section scale ecc is
// in centimetres of drawing per metre, ecx and ecy in points per metre.
#include "design/bael.hpp"
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "output/schedule/subdessin.hpp"
#include "output/sheet/section_scale.hpp"
#include "ui/tervane.hpp"

void Tervane::Dessine_Pas_Cond() {
  const FoundationKind kind = foundationKind();
  const bool cap = isPileCap(kind);
  WDModule1().rex = 72 / 2.54;

  const Module1State& m = Module1();
  Nomenclature_Entete(m.Nom_chantier, m.Num_chantier, m.Int_chantier, cap ? "Massif n° : " : "Semelle n° : ", m.NbSem);
  Nomenclature_Aciers();

  ecc = sectionScale(kind, Asem, Hsem);
  Nomenclature_PoidsVolume(m.Pda, m.Vb, static_cast<double>(ecc), kind);

  WDessin* document = m.FDessin.get();
  if (document == nullptr) throw Error_Crash::NilObjectException();
  if (cap) {
    // Beside the section-scale line, under the concrete volume.
    const SubDessinState& cursor = SubDessin();
    document->Add_String("Béton : Fc28 = " + rtoa(static_cast<double>(BAEL().Fc28), 0) + " MPa", cursor.xo + 240,
                         cursor.yo, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  }

  ecx = static_cast<double>(ecc) * WDModule1().rex;
  ecy = static_cast<double>(ecc) * WDModule1().rex;
  // Objects take the document scale in force when they are added: what is
  // above keeps the initial scale, the sections and the footer carry this one.
  const double scale = 100 / static_cast<double>(ecc);
  Element(document->Tab_Layers, 0).Scale = scale;
  document->Echelle = scale;

  // The sections come here, in this order: the formwork section, the
  // reinforcement section, then its bar marks and spacing labels.
  Coupe_Coffrage();
  Coupe_Acier();
  Coupe_RepBarres();
}
