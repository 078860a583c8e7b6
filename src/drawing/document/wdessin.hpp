#pragma once
// The drawing document: the vector drawing in which the calculation note and
// the drawing sheet are composed, printed and written as a PLDX file. No
// document is ever shown; it is only filled, printed and saved by code.
//
// Units: coordinates and lengths in points (1/72 inch), y growing
// downwards; colours are palette indexes into WDModule1().mColors.
//
// The display list Liste_Objet holds the selection frame at index 0 and the
// drawing objects at 1 to Dim_Liste in creation order, which is also drawing
// and file order. The frame is never selected, printed or written.
//
// Life: the constructor runs the opening steps (the document becomes the
// active one, WDModule1().Activ_FDessin, and copies the drawing settings);
// the creator gives it a page setup (MyPSetup) and calls Init_Dessin; the
// creation operations fill it. The destructor runs the closing steps (the
// lists are emptied and the document stops being the active one).
//
// Every public operation hands runtime errors to Error_Crash::Crash with
// "WDessin:" and its name, except Add_PointToPolygon and the second form of
// Pointille_Object, whose errors pass to their caller as the operations they
// call report them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/model/layers.hpp"
#include "drawing/model/objet_dessin.hpp"
#include "drawing/model/records.hpp"
#include "drawing/model/wdessin_base.hpp"
#include "platform/backend.hpp"
#include "platform/graphics.hpp"
#include "platform/page_setup.hpp"

// The document's canvas: nothing draws into it; its size serves the editing
// operations that need a scratch picture of the document's view.
class DocumentCanvas {
 public:
  int width() const { return 708; }
  int height() const { return 546; }
};

// What became of a drawing file: written and opened by the desktop's
// application; written, the desktop having no application that opens it;
// or not written (a message box has said why).
enum class FileExport { Opened, Written, NotWritten };

class WDessin : public DrawingDocumentBase {
 public:
  // The opening steps.
  WDessin();
  // The closing steps.
  ~WDessin() override;

  // ---- fields, in the order of the document's record ----
  std::int64_t deltax = 0;  // drawing offsets, whole points
  std::int64_t deltay = 0;
  // Index of the last element of Liste_Objet: the number of drawing
  // objects; -1 only while Init_Dessin rebuilds the list.
  std::int64_t Dim_Liste = 0;
  std::vector<std::unique_ptr<Objet_Dessin>> Liste_Objet;
  std::int64_t NbSelected = 0;
  // Indexes of the selected objects at 1 to NbSelected; element 0 holds no
  // selection.
  std::vector<std::int64_t> Liste_Selected = std::vector<std::int64_t>(1, 0);
  // The page: points (printer pixels while a print runs).
  std::int64_t Largeur_Dessin = 0;
  std::int64_t Hauteur_Dessin = 0;
  double Coef_Zoom = 0;  // pixels per point
  // The page in points, as the file records it.
  std::int64_t Hauteur_Dessin_initiale = 0;
  std::int64_t Largeur_Dessin_initiale = 0;
  // Drawing scale given to new objects (Ech_Obj) and new layers.
  double Echelle = 0;
  double Pas_Grille = 0;  // grid step, points
  double Unite = 0;
  std::int64_t Nb_virgule = 0;
  std::int64_t Ref_Perp = 0;
  std::int64_t Nb_groupe = 0;  // last group number handed out
  bool Fl_Affiche_Unite = false;
  std::vector<Layer> Tab_Layers;
  std::int64_t Actif_Layer = 0;  // new objects go on it
  bool Fl_SelectWALayers = false;
  // The document's own page setup, given by its creator before Init_Dessin.
  std::optional<platform::PageSetup> MyPSetup;
  std::int64_t Unite_Angle = 0;
  std::vector<Point> Pts_Sol = std::vector<Point>(1);  // crossings of the clipping operations
  bool Fl_DessinePage = false;
  std::vector<Layout> Layers_Layout;
  std::int64_t Activ_Layout = 0;  // -1 for none
  bool Fl_AttirWALayers = false;
  bool Fl_DoObjPara = false;
  std::int64_t Frac_Denominator = 0;

  // Not part of the record: the object that is the page footer (1 to
  // Dim_Liste; 0 for none). Printed on several sheets, a document repeats
  // it at its place on each and keeps the rest above it.
  std::int64_t pageFooter = 0;

  // ---- life ----
  // Makes this the active document (the window's activation).
  void Activate();
  const DocumentCanvas& Canvas1() const { return canvas_; }

  // Empties the drawing onto the page of MyPSetup: the frame alone in the
  // list, layer 0 alone, no selection, no page footer, offsets 0. Without a page setup the
  // crash handler is called.
  void Init_Dessin();
  // Removes object `index` (1 to Dim_Liste; any other index does nothing),
  // the later objects moving down one place (the page footer's index with
  // them, none when it is the one removed), and rebuilds the selection list
  // in ascending order from the Selected flags of the objects left.
  void Delete_Objet(std::int64_t index);
  // Appends a layer "Layer<n>", n the first number from the new layer's
  // index on that no layer is named with, at scale Echelle; the active layer
  // stays.
  void New_Layer();
  // The type tag of the object's class ("O_Line", ...).
  std::string Return_Type_Objet(const Objet_Dessin& obj);

  // ---- creation: each appends one object on the active layer at scale
  // Echelle, its line colour the active layer's Couleur when that layer's
  // Fl_Color is set, and its box computed. Nothing is drawn or selected. ----
  // A line from (x1, y1) to (x2, y2), with arrow heads in the current arrow
  // style at its first and second end as asked.
  void Add_Line(double x1, double y1, double x2, double y2, double thickness, std::int64_t lineColour, bool arrowStart,
                bool arrowEnd);
  // The ellipse inscribed in the box of corners (x1, y1) and (x2, y2).
  void Add_Oval(double x1, double y1, double x2, double y2, double thickness, std::int64_t lineColour,
                std::int64_t fillColour, bool filled);
  void Add_Rect(double x1, double y1, double x2, double y2, double thickness, std::int64_t lineColour,
                std::int64_t fillColour, bool filled);
  // A rectangle with corners rounded by ellipses diam1 wide and diam2 high.
  void Add_RRect(double x1, double y1, double x2, double y2, double diam1, double diam2, double thickness,
                 std::int64_t lineColour, std::int64_t fillColour, bool filled);
  // A text whose baseline is at y, starting at x (justification other than
  // 1 or 2), centred on x (1) or ending at x (2), measured unrotated in its
  // font, size and style; angle in degrees.
  void Add_String(const std::string& text, double x, double y, std::int64_t size, std::int64_t justification, bool bold,
                  bool italic, bool underline, std::int64_t textColour, std::int64_t backColour,
                  const std::string& font, bool opaque, double angle);
  // A polygon whose only vertex is (x, y); Add_PointToPolygon grows it.
  void Add_Polygon(double x, double y, double thickness, std::int64_t lineColour, std::int64_t fillColour, bool filled);
  // Appends the vertex (x, y) to the last object when it is a polygon;
  // otherwise does nothing.
  void Add_PointToPolygon(double x, double y);
  // An arc of centre (cx, cy) from startAngle sweeping sweep degrees; filled
  // makes it a pie.
  void Add_Arc(double cx, double cy, double radius, double startAngle, double sweep, double thickness,
               std::int64_t lineColour, std::int64_t fillColour, bool filled);
  // A spline of control points (x1, y1), (x2, y2) and (x2, y2) again.
  void Add_Spline(double x1, double y1, double x2, double y2, double thickness, std::int64_t lineColour,
                  std::int64_t fillColour, bool filled);
  // The picture placed in the box of corners (x1, y1) and (x2, y2), shared
  // with the caller, keeping `text`. Without a picture nothing is appended.
  void Add_Pict(std::shared_ptr<platform::Picture> picture, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2, const std::string& text);
  // Dashes object `index` (1 to Dim_Liste; any other index does nothing)
  // with dash dl1, gap de1, dash dl2, gap de2; texts and pictures have no
  // dashes.
  void Pointille_Object(std::int64_t index, double dl1, double de1, double dl2, double de2);
  // The same on the last object.
  void Pointille_Object(double dl1, double de1, double dl2, double de2);

  // ---- selection ----
  // The selection is kept twice: the Selected flag of each object and the
  // list Liste_Selected of object indexes (positions 1 to NbSelected). A
  // group is the set of objects sharing their first group number
  // Num_Group[0]. The frame (object 0) is never selected. Object indexes
  // outside 1 to Dim_Liste and list positions outside 1 to NbSelected go to
  // the crash handler.

  // Clears the selection; when there was one, Echelle becomes the active
  // layer's scale.
  void Deselect_All();
  // Puts the bounding box of the selected objects into the frame's two
  // corner points (its own box is not recomputed); both (0, 0) when nothing
  // is selected.
  void Calcul_RectSelect();
  // Selects, in ascending order, every object of a visible layer that is
  // marked active or, with Fl_SelectWALayers, of any visible layer; every
  // other object is deselected. Groups are not completed.
  void Select_All();
  // Appends object `index`, or, when it is grouped, every object (in
  // ascending order) whose first group number is its own, whatever their
  // grouped flags. Nothing checks whether an object is already listed. The
  // flag plays no part.
  void Selectionne_Objet(std::int64_t index, bool flag);
  // Appends the last object unless it is already selected; no group handling.
  void Selectionne_Objet();
  // Deselects the object at list position `position` or, when it is grouped,
  // every listed object of its group; the list closes up.
  void Deselectionne_Objet(std::int64_t position);
  // The first list position from `start` on whose object is a line; 0 when
  // there is none.
  std::int64_t LineInSelection(std::int64_t start);
  // Toggles every object lying wholly inside the bounding box of object
  // `frameIndex` (0: the frame) on a layer marked active, or visible while
  // Fl_SelectWALayers is set; rebuilds the list in ascending order from the
  // flags; then a grouped object stays selected only if every member of its
  // group (grouped, same first number) is. The frame is not moved.
  void Select_In_Rect(std::int64_t frameIndex);
  // The lasso: the last object, a polygon, just drawn. The frame takes the
  // lasso's bounding box; every other object inside it and inside the lasso,
  // on a layer marked active or visible while Fl_AttirWALayers is set, is
  // toggled; the list is rebuilt and incomplete groups dropped as above;
  // then the lasso is removed. Without a polygon as last object nothing
  // changes.
  void Select_In_Polygon();

  // ---- the drawing document file ----
  // Writes the document as `fileName` in exportFolder() (made when missing,
  // with the folders above it), with the page setup string in
  // Base64, and asks the system to open it. The file is replaced only by a
  // complete new one; failures are shown in a message box, which names the
  // folder and the system's reason when the file cannot be written there.
  // Answers what became of the file; a file answered Opened whose hand-over
  // to the desktop's application fails afterwards runs `handOverFailed`
  // with the reason (platform::Backend::openDocument).
  FileExport Enregistre_Fichier(const std::string& fileName, const std::string& setupString, bool versionFlag,
                                platform::Backend::HandOverFailed handOverFailed = {});
  FileExport Enregistre_Fichier(const std::string& fileName, const std::string& setupString) {
    return Enregistre_Fichier(fileName, setupString, false);
  }

  // ---- printing ----
  // Prints the document through the printer dialog on MyPSetup (its
  // resolution caps lifted) at the printer's resolution, one sheet per tile
  // of the printable area over the page, grown to what is drawn further
  // off it than it may spill (kPrintSpill), row by row from its top left,
  // within the page range chosen, with the progress box DialogImpression;
  // the cancel key stops the job. Only the sheets that hold something print
  // and are counted: what spills a few points past the page, or past the
  // last sheet needed, prints in the margin of the sheet it spills from.
  // When more than one sheet is needed, a sheet ends before a text its
  // printable edge would cut (the next begins with it), and the page footer
  // is printed at its place on every sheet, the rest kept above it. The selection is cleared; the zoom, page
  // size and offsets are put back afterwards. A cancelled dialog beeps and
  // changes nothing else.
  void Imprime_Dessin();
  // One sheet of a print along one direction, in points: the part of the
  // document it shows (from, to), the whole point at its first printable
  // pixel, and whether it ends at a cut chosen short of its printable edge
  // (between texts, or over the repeated footer): it then shows nothing
  // past the cut, and the next sheet nothing before it.
  struct SheetSpan {
    double from = 0, to = 0;
    std::int64_t origin = 0;
    bool cutBefore = false, cutAfter = false;
    bool first = false, last = false;
  };
  // The sheets of a print: the spans across and down the document, and the
  // sheets that hold something, in print order (row by row), each a row
  // and a column of them; whether the page footer (object `footer`, 0 for
  // none) is repeated on each sheet.
  struct PrintedSheet {
    std::size_t row = 0, column = 0;
  };
  struct PrintLayout {
    std::vector<SheetSpan> columns, rows;
    std::vector<PrintedSheet> sheets;
    std::int64_t footer = 0;
    bool repeatFooter = false;
  };
  // The sheets printing cuts the document into, on printable areas of
  // `width` by `height` pixels at `zoom` pixels per point; Imprime_Dessin
  // prints them, and a preview shows them.
  PrintLayout printLayout(double zoom, std::int64_t width, std::int64_t height) const;
  // Draws sheet `index` of `layout` as printing draws it, into `g`, whose
  // origin is the sheet's printable top left and whose size its printable
  // area, at Coef_Zoom; deltax and deltay take the sheet's origin. Before
  // each object `cancelled` is asked whether to stop; answers whether the
  // sheet was drawn whole.
  bool drawSheet(platform::Graphics& g, const PrintLayout& layout, std::size_t index,
                 const std::function<bool()>& cancelled);
  // Draws every object of a visible layer that lies in the context's area
  // at the current zoom and offsets into `g`; changes nothing.
  void Dessine_All(platform::Graphics& g);

 private:
  // Empties the selection: no object selected, the list back to its unused
  // element 0.
  void clearSelection();
  // The line colour a new object takes under the layer rule.
  std::int64_t layerColour(std::int64_t colour) const;
  // Raises Dim_Liste and appends the object.
  void append(std::unique_ptr<Objet_Dessin> object);

  DocumentCanvas canvas_;
};

// The text of the drawing document file of `document`, every line ended by
// LF; the setup string is carried in Base64 lines of 76 characters.
std::string pldxText(const WDessin& document, std::string_view setupString, bool versionFlag);

// The folder drawing files are written into: "Plandrex" in the user's
// Documents folder; empty when the platform names no Documents folder.
std::filesystem::path exportFolder();
