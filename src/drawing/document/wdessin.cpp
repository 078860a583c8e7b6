/*
 * Runs the drawing document's life steps and its list upkeep. The constructor copies the drawing
 * settings from WDModule1 and makes this the active document. Init_Dessin empties the list down to
 * the dashed selection frame at index 0. The destructor empties the lists before the document
 * stops being the active one. Delete_Objet and append keep Dim_Liste equal to the last index of
 * Liste_Objet, and Delete_Objet also moves pageFooter and rebuilds Liste_Selected from the
 * objects' Selected flags. Most steps run inside Error_Crash::Guard under "WDessin:" and the
 * operation's name.
 */
#include "drawing/document/wdessin.hpp"

#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "platform/numbers.hpp"

WDessin::WDessin() {
  Error_Crash::Guard("WDessin:Open", [&] {
    setActiveDocument(*this);
    const WDModule1State& settings = WDModule1();
    Coef_Zoom = 1.0;
    Echelle = settings.G_Echelle;
    Pas_Grille = settings.G_Pas_Grille;
    Unite = settings.G_Unite;
    Unite_Angle = platform::truncToInt(settings.G_Unite_Angle);
    Nb_virgule = settings.G_Nb_virgule;
    Frac_Denominator = settings.G_Frac_Denominator;
    Fl_Affiche_Unite = settings.G_Fl_Affiche_Unite;
    Fl_DessinePage = settings.G_Fl_DessinePage;
    RoundPen = settings.G_RoundPen;
    Tab_Layers.clear();
    Tab_Layers.emplace_back();
    Tab_Layers[0].Init(0, Echelle, "Layer0");
    Tab_Layers[0].Fl_Actif = true;
    Fl_SelectWALayers = true;
    Fl_AttirWALayers = true;
    Layers_Layout.clear();
    Activ_Layout = -1;
  });
}

WDessin::~WDessin() {
  Error_Crash::Guard("WDessin:Close", [&] {
    Liste_Selected.clear();
    Liste_Objet.clear();
    Pts_Sol.clear();
    Tab_Layers.clear();
    Dim_Liste = 0;
    NbSelected = 0;
  });
  releaseActiveDocument(*this);
}

void WDessin::Activate() {
  Error_Crash::Guard("WDessin:Activate", [&] { setActiveDocument(*this); });
}

void WDessin::Init_Dessin() {
  Error_Crash::Guard("WDessin:Init_Dessin", [&] {
    if (!MyPSetup) throw Error_Crash::NilObjectException();
    Largeur_Dessin = MyPSetup->printableWidth();
    Hauteur_Dessin = MyPSetup->printableHeight();
    Largeur_Dessin_initiale = Largeur_Dessin;
    Hauteur_Dessin_initiale = Hauteur_Dessin;
    // Set to -1 so that the frame's append below raises it to 0, which puts the frame at index 0
    // and leaves no drawing objects.
    Dim_Liste = -1;
    Liste_Objet.clear();
    if (Tab_Layers.empty()) throw Error_Crash::OutOfBoundsException();
    Tab_Layers.resize(1);
    Actif_Layer = 0;
    // The selection frame, dashed by setting its pattern directly.
    Add_Rect(0, 0, 0, 0, 0, 250, 0, false);
    auto& frame = dynamic_cast<Objet_Rect&>(*Element(Liste_Objet, 0));
    frame.IsPointille = true;
    // The pattern is engaged here before its fields are set through it: a dash of 10 and a gap of
    // 10, with no second dash. Pointille_Object cannot be used for this, because it ignores index
    // 0.
    frame.SPointille = TPointille{};
    frame.SPointille->dl1 = 10;
    frame.SPointille->de1 = 10;
    frame.SPointille->dl2 = 0;
    frame.SPointille->de2 = 0;
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
    Nb_groupe = 0;
    pageFooter = 0;
    deltax = 0;
    deltay = 0;
  });
}

void WDessin::Delete_Objet(std::int64_t index) {
  Error_Crash::Guard("WDessin:Delete_Objet", [&] {
    if (index < 1 || index > Dim_Liste) return;
    Liste_Objet.erase(Liste_Objet.begin() + index);
    Dim_Liste = Dim_Liste - 1;
    // For example, with the footer at 5, removing object 3 moves it to 4, removing object 5 clears
    // it to 0, and removing object 7 leaves it at 5.
    if (pageFooter == index)
      pageFooter = 0;
    else if (pageFooter > index)
      --pageFooter;
    // Rebuilt from the flags for every removal: an object removed in front
    // of a selected one moves it down, so the old indexes would name the
    // wrong objects.
    Liste_Selected.assign(1, 0);
    for (std::int64_t i = 1; i <= Dim_Liste; ++i)
      if (Element(Liste_Objet, i)->Selected) Liste_Selected.push_back(i);
    NbSelected = static_cast<std::int64_t>(Liste_Selected.size()) - 1;
  });
}

void WDessin::New_Layer() {
  Error_Crash::Guard("WDessin:New_Layer", [&] {
    // The search starts at the number of layers. With Layer0 to Layer2 present, k is 2 and the
    // first candidate is "Layer3". If some layer already bears that name, n grows and the outer
    // loop runs again until a whole pass finds no layer with the candidate name.
    const auto k = static_cast<std::int64_t>(Tab_Layers.size()) - 1;
    std::int64_t n = k + 1;
    std::string name;
    for (bool taken = true; taken;) {
      name = "Layer" + std::to_string(n);
      taken = false;
      for (const Layer& layer : Tab_Layers) {
        if (layer.Name == name) {
          ++n;
          taken = true;
        }
      }
    }
    Layer layer;
    layer.Init(k + 1, Echelle, name);
    Tab_Layers.push_back(std::move(layer));
  });
}

std::string WDessin::Return_Type_Objet(const Objet_Dessin& obj) {
  return Error_Crash::Guard("WDessin:Return_Type_Objet", std::string{},
                            [&] { return std::string(typeTag(obj.Type())); });
}

std::int64_t WDessin::layerColour(std::int64_t colour) const {
  const Layer& layer = Element(Tab_Layers, Actif_Layer);
  // This is the layer rule. For example, if colour 5 is asked for and the active layer has
  // Fl_Color set with Couleur 3, the object gets 3.
  return layer.Fl_Color ? layer.Couleur : colour;
}

void WDessin::append(std::unique_ptr<Objet_Dessin> object) {
  Dim_Liste = Dim_Liste + 1;
  Liste_Objet.push_back(std::move(object));
}
