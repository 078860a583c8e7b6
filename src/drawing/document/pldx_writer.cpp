// The drawing document file (PLDX): one value a line, LF line ends, UTF-8
// texts as the objects hold them, Doubles in their shortest exact form with
// ".", whatever the locale.
//
// The file is composed in memory and then written through a temporary file
// renamed over the target, so a failed export never leaves a half-written
// file over a good one.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_picture.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace {

// Base64 lines of the page setup string.
constexpr std::size_t kBase64Line = 76;

std::string flag(bool b) { return b ? "1" : "0"; }

void showMessage(const std::string& message) {
  platform::MessageBoxRequest box;
  box.message = message;
  platform::backend().messageBox(box);
}

void showIOError(const std::string& message, int number) {
  showMessage("an IO exception occurred : " + message + " " + std::to_string(number));
}

// Where an export goes, made with every folder above it that is missing (a
// fresh account may have no Documents folder yet), and the system's error
// number when it still is not a folder afterwards (0 when it is).
struct ExportFolder {
  std::filesystem::path path;
  int problem = 0;
};

ExportFolder plandrexFolder() {
  const std::filesystem::path folder = exportFolder();
  if (folder.empty()) return {"Documents", ENOENT};
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directories(folder, ec);
  if (std::filesystem::is_directory(folder, ec)) return {folder, 0};
  // A plain file of that name (or of a folder above it) stands in the way.
  if (!ec || ec.value() == EEXIST) return {folder, ENOTDIR};
  return {folder, ec.value()};
}

// The message of a file that cannot be written names the file; its
// explanation the folder and the system's reason.
void showUnwritable(const std::string& fileName, const std::filesystem::path& folder, const std::string& reason) {
  platform::MessageBoxRequest box;
  box.message = "Fichier : " + fileName + " création ou écriture impossible !";
  box.explanation = "Dossier : " + folder.string() + "\nRaison : " + reason;
  platform::backend().messageBox(box);
}

}  // namespace

std::filesystem::path exportFolder() {
  const std::filesystem::path documents = platform::backend().folder(platform::Folder::Documents);
  if (documents.empty()) return {};
  return documents / "Plandrex";
}

std::string pldxText(const WDessin& document, std::string_view setupString, bool versionFlag) {
  platform::TextOutputStream out("\n");
  // Room for the records of plain objects, which rarely pass this size
  // (pictures take more): the text is then never copied as it grows. Room
  // never written costs nothing.
  constexpr std::size_t kRecordRoom = 512;
  out.reserve(kRecordRoom * static_cast<std::size_t>(std::max<std::int64_t>(0, document.Dim_Liste) + 16));
  // A picture placed many times is encoded once for the whole file.
  const PictureTextCache pictures;
  auto integer = [&](std::int64_t n) { out.writeLine(std::to_string(n)); };
  auto number = [&](double x) { out.writeLine(platform::roundTripText(x)); };
  auto boolean = [&](bool b) { out.writeLine(flag(b)); };

  out.writeLine("PLDX");
  out.writeLine(versionFlag ? "4.06cVFPage //1//4//" : "4.06");
  integer(document.Dim_Liste);
  // The frame, element 0, is never written.
  for (std::int64_t i = 1; i <= document.Dim_Liste; ++i) Element(document.Liste_Objet, i)->Fichier_Texte2(out);
  integer(static_cast<std::int64_t>(document.Tab_Layers.size()) - 1);
  for (const Layer& layer : document.Tab_Layers) out.writeLine(layer.Fichier_Texte());
  number(document.Pas_Grille);
  number(document.Unite);
  integer(document.Unite_Angle);
  integer(document.Nb_virgule);
  integer(document.Frac_Denominator);
  boolean(document.Fl_Affiche_Unite);
  const WDModule1State& settings = WDModule1();
  integer(settings.Cote_L1);
  integer(settings.Cote_L2);
  integer(settings.Cote_L3);
  boolean(settings.Cote_L2Fixed);
  boolean(settings.Cote_AfficheU);
  boolean(settings.Cote_Fleche.A_gauche);
  boolean(settings.Cote_Fleche.A_droite);
  number(settings.Cote_Unite);
  integer(settings.Cote_Nb_virgule);
  integer(document.Largeur_Dessin_initiale);
  integer(document.Hauteur_Dessin_initiale);
  integer(static_cast<std::int64_t>(document.Layers_Layout.size()) - 1);
  for (const Layout& layout : document.Layers_Layout) out.writeLine(layout.Fichier_Texte());
  integer(document.Activ_Layout);
  // One line write: LF between the Base64 lines, the line end after the
  // last (an empty setup string gives an empty last line).
  out.writeLine(platform::base64Encode(setupString, kBase64Line, "\n"));
  return out.takeText();
}

FileExport WDessin::Enregistre_Fichier(const std::string& fileName, const std::string& setupString, bool versionFlag,
                                       platform::Backend::HandOverFailed handOverFailed) {
  return Error_Crash::Guard("WDessin:Enregistre_Fichier", FileExport::NotWritten, [&] {
    const ExportFolder folder = plandrexFolder();
    if (folder.problem != 0) {
      showUnwritable(fileName, folder.path,
                     "le dossier ne peut pas être créé (" + platform::systemReasonInFrench(folder.problem) + ")");
      return FileExport::NotWritten;
    }
    const std::filesystem::path target = folder.path / fileName;
    if (const int problem = platform::fileWriteProblem(target)) {
      showUnwritable(fileName, folder.path, platform::systemReasonInFrench(problem));
      return FileExport::NotWritten;
    }
    const std::string text = pldxText(*this, setupString, versionFlag);
    std::string error;
    int number = 0;
    if (!platform::writeTextFileAtomic(target, text, &error, &number)) {
      showIOError(error, number);
      return FileExport::NotWritten;
    }
    // Finding the desktop's application and handing the file over takes a
    // moment: the wait cursor says so.
    const platform::WaitCursor wait;
    return platform::backend().openDocument(target, std::move(handOverFailed)) ? FileExport::Opened
                                                                               : FileExport::Written;
  });
}
