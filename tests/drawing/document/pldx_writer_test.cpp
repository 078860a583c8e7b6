// The drawing document file: whole files against golden copies, and the
// export into the Plandrex folder with its failures.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "document_fixture.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "support/golden.hpp"

namespace {

// Golden copies are read from the test data folder. kOut is the folder handed to compareWithGolden
// with each comparison.
const std::filesystem::path kGolden = std::filesystem::path(TERVANE_TEST_DATA) / "drawing";
const std::filesystem::path kOut = std::filesystem::path(TERVANE_TEST_OUT) / "drawing";

// Splits on '\n' with getline. A final newline adds no empty last element, but an empty line
// before it does appear as "".
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class ExportTest : public DocumentTest {
 protected:
  // The export always writes into Plandrex under the back end's Documents folder, and the tests
  // read the file back from there.
  std::filesystem::path folder() const { return hb->folder(platform::Folder::Documents) / "Plandrex"; }
  std::string written(const std::string& name) const { return testsupport::readFile(folder() / name); }
  std::string setup() const { return Module1().MyPSetup.setupString(); }

  // Every class the document creates, dashed, grouped, with arrow heads, an
  // accented text and a text with a line break, over two layers.
  WDessin& composedDocument() {
    WDessin& d = newDocument();
    d.Add_Line(56.5, 70.25, 300, 70.25, 0.35, 7, false, true);
    // The four-argument Pointille_Object dashes the object just added: the line here, and later
    // the rounded box, the spline and the texture.
    d.Pointille_Object(5, 5, 0, 0);
    d.Add_Rect(40, 40, 540, 780, 1.25, 7, 0, false);
    d.Add_Oval(100, 100, 160, 130, 0.75, 7, 253, true);
    d.Add_RRect(200, 100, 280, 140, 8, 6, 0.75, 7, 253, false);
    d.Pointille_Object(2, 1, 0.5, 1);
    d.Add_String("Béton armé ø12 – 25 cm", 300, 200, 12, 1, true, false, false, 7, 0, "Helvetica", false, 0);
    d.Add_String("Semelle\nfilante", 60, 240, 10, 0, false, true, false, 7, 0, "Times", true, 90);
    d.New_Layer();
    d.Actif_Layer = 1;
    d.Add_Polygon(60, 300, 0.75, 7, 0, false);
    d.Add_PointToPolygon(260, 300);
    d.Add_PointToPolygon(260, 420);
    d.Add_PointToPolygon(60, 300);
    d.Add_Arc(400, 360, 40, 0, -270, 1, 7, 253, true);
    d.Add_Spline(100, 500, 220, 560, 0.5, 7, 0, false);
    d.Pointille_Object(3, 3, 0, 0);
    d.Add_Pict(platform::newPicture(2, 2), 450, 700, 530, 760, "logo");
    // A texture, as the hatching leaves one: appended to the list directly.
    auto hatch = std::make_unique<Objet_Texture>();
    hatch->Tabx = {300, 340, 300, 340};
    hatch->Taby = {600, 600, 620, 620};
    hatch->Ech_Obj = d.Echelle;
    hatch->Num_Layer = d.Actif_Layer;
    hatch->Min_Max();
    // The texture bypasses every Add_ call, so Dim_Liste is raised by hand to stay one below the
    // list's size, which still counts the frame.
    d.Liste_Objet.push_back(std::move(hatch));
    d.Dim_Liste = d.Dim_Liste + 1;
    d.Pointille_Object(2, 2, 0, 0);
    // Index 3 is the oval and index 4 the rounded box. One is in group 1, the other in groups 1
    // and 2.
    d.Liste_Objet[3]->IsGrouped = true;
    d.Liste_Objet[3]->Num_Group = {1};
    d.Liste_Objet[4]->IsGrouped = true;
    d.Liste_Objet[4]->Num_Group = {1, 2};
    return d;
  }
};

}  // namespace

TEST_F(ExportTest, FrameOnlyDocument) {
  WDessin& d = newDocument();
  // The frame is never written, whatever it holds.
  d.Liste_Objet[0]->LPoints = {{3, 4}, {50, 60}};
  d.Liste_Objet[0]->Min_Max();
  d.Enregistre_Fichier("Temp_NC.PLDX", setup());
  EXPECT_EQ(testsupport::compareWithGolden(kGolden / "document_frame_only.pldx", written("Temp_NC.PLDX"), kOut), "");
  const std::vector<std::string> l = lines(written("Temp_NC.PLDX"));
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[2], "0");  // no object
  EXPECT_EQ(l[3], "0");  // the layer count follows at once
  // After writing, the file is handed to the desktop to open, once.
  EXPECT_EQ(hb->openedDocuments, (std::vector<std::filesystem::path>{folder() / "Temp_NC.PLDX"}));
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(ExportTest, EveryObjectClass) {
  composedDocument().Enregistre_Fichier("Temp_Dessin.PLDX", setup());
  EXPECT_EQ(testsupport::compareWithGolden(kGolden / "document_every_class.pldx", written("Temp_Dessin.PLDX"), kOut),
            "");
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(ExportTest, FileFormDoesNotDependOnTheLocale) {
  WDessin& d = composedDocument();
  // pldxText builds the same text the export writes. Switching the decimal separator to a comma
  // must leave it unchanged.
  const std::string dotted = pldxText(d, setup(), false);
  platform::setDecimalSeparator(',');
  EXPECT_EQ(pldxText(d, setup(), false), dotted);
  // Lines end with '\n' only, never "\r\n".
  EXPECT_EQ(dotted.find('\r'), std::string::npos);
}

TEST_F(ExportTest, VersionFlagChangesLineTwoOnly) {
  WDessin& d = composedDocument();
  std::vector<std::string> plain = lines(pldxText(d, setup(), false));
  std::vector<std::string> flagged = lines(pldxText(d, setup(), true));
  EXPECT_EQ(plain.at(1), "4.06");
  EXPECT_EQ(flagged.at(1), "4.06cVFPage //1//4//");
  flagged[1] = plain[1];
  EXPECT_EQ(flagged, plain);
}

TEST_F(ExportTest, SetupStringIsWrappedBase64OnTheLastLines) {
  WDessin& d = newDocument();
  const std::string text = pldxText(d, setup(), false);
  std::vector<std::string> l = lines(text);
  // Layouts "-1" and active layout "-1", then the setup string.
  const std::size_t base64 = 3 + 1 + 1 + 6 + 9 + 2 + 2;
  ASSERT_GT(l.size(), base64 + 1);
  EXPECT_EQ(l[base64 - 2], "-1");
  EXPECT_EQ(l[base64 - 1], "-1");
  std::string joined;
  for (std::size_t i = base64; i < l.size(); ++i) {
    // Base64 is wrapped at 76 characters: every line but the last is full, and the last may be
    // shorter.
    EXPECT_LE(l[i].size(), 76u);
    if (i + 1 < l.size()) {
      EXPECT_EQ(l[i].size(), 76u);
    }
    joined += l[i];
  }
  EXPECT_EQ(platform::base64Decode(joined), setup());
  // The text ends with exactly one newline, after the last base64 line.
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text[text.size() - 2], '\n');
}

TEST_F(ExportTest, EmptySetupStringEndsTheFileWithAnEmptyLine) {
  WDessin& d = newDocument();
  const std::string text = pldxText(d, "", false);
  // An empty setup string still gets its own line, so the file ends with an empty line after the
  // two "-1" entries.
  EXPECT_EQ(text.substr(text.size() - 7), "-1\n-1\n\n");
}

TEST_F(ExportTest, LayoutsAreWrittenAfterThePage) {
  WDessin& d = newDocument();
  d.Layers_Layout.resize(2);
  d.Layers_Layout[0].Name = "Coffrage\tA";
  d.Layers_Layout[0].Tab_Num_Layers = {0};
  d.Layers_Layout[1].Name = "Ferraillage";
  d.Layers_Layout[1].Activ_Layer = 1;
  d.Layers_Layout[1].Tab_Num_Layers = {0, 1};
  d.Activ_Layout = 1;
  // The tab in one name and the "\r\n" in another become spaces, one per character, so no name can
  // split a line or a field.
  d.Tab_Layers[0].Name = "Plan\r\n1";
  const std::vector<std::string> l = lines(pldxText(d, setup(), false));
  EXPECT_EQ(l.at(4), "Plan  1\t50\t7\t1\t1\t0");
  EXPECT_EQ(l.at(22), "1");  // the last layout's index
  EXPECT_EQ(l.at(23), "Coffrage A\t0\t0\t0");
  EXPECT_EQ(l.at(24), "Ferraillage\t1\t1\t0\t1");
  // After the two layout lines comes the active layout, 1. Each layout line ends with its layer
  // numbers.
  EXPECT_EQ(l.at(25), "1");
}

TEST_F(ExportTest, SecondExportReplacesTheFirst) {
  composedDocument().Enregistre_Fichier("Temp_Dessin.PLDX", setup());
  WDessin& small = newDocument();
  small.Add_Line(0, 0, 10, 10, 1, 7, false, false);
  small.Enregistre_Fichier("Temp_Dessin.PLDX", setup());
  EXPECT_EQ(written("Temp_Dessin.PLDX"), pldxText(small, setup(), false));
  EXPECT_EQ(hb->openedDocuments.size(), 2u);
  // The export writes through a ".tmp" file beside the target, and none is left after a success.
  EXPECT_FALSE(std::filesystem::exists(folder() / "Temp_Dessin.PLDX.tmp"));
}

TEST_F(ExportTest, FailedWriteKeepsThePreviousFileAndOpensNothing) {
  WDessin& first = newDocument();
  first.Enregistre_Fichier("Temp_NC.PLDX", setup());
  const std::string good = written("Temp_NC.PLDX");
  // The temporary file cannot be made: a folder stands in its place.
  std::filesystem::create_directory(folder() / "Temp_NC.PLDX.tmp");
  composedDocument().Enregistre_Fichier("Temp_NC.PLDX", setup());
  EXPECT_EQ(written("Temp_NC.PLDX"), good);
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  const std::string& message = hb->messageBoxes[0].message;
  EXPECT_EQ(message.rfind("an IO exception occurred : ", 0), 0u) << message;
  // The message ends with the system error number, after a space.
  EXPECT_EQ(message.substr(message.size() - 3), " " + std::to_string(EISDIR)) << message;
  EXPECT_EQ(hb->openedDocuments.size(), 1u);
  // A failed export neither opens the file nor asks the program to quit.
  EXPECT_FALSE(hb->quitRequested);
}

TEST_F(ExportTest, OpenedFileAnswersOpened) {
  EXPECT_EQ(newDocument().Enregistre_Fichier("Temp_NC.PLDX", setup()), FileExport::Opened);
  EXPECT_EQ(hb->openedDocuments, std::vector<std::filesystem::path>{folder() / "Temp_NC.PLDX"});
}

// A desktop with no application for the file: the file is written, no
// message is shown, and the caller learns that nothing opened it.
TEST_F(ExportTest, FileWithNoApplicationToOpenItIsWrittenSilently) {
  // The back end now answers that no application opened the file. The open is still attempted,
  // once.
  hb->openDocumentSucceeds = false;
  WDessin& d = newDocument();
  EXPECT_EQ(d.Enregistre_Fichier("Temp_NC.PLDX", setup()), FileExport::Written);
  EXPECT_EQ(written("Temp_NC.PLDX"), pldxText(d, setup(), false));
  EXPECT_EQ(hb->openedDocuments.size(), 1u);
  EXPECT_TRUE(hb->messageBoxes.empty());
}

// A fresh account may have no Documents folder, or not even the folder
// above it: the export makes the whole path, then writes and opens the file
// without a message.
struct MissingFolders {
  const char* name;
  std::filesystem::path documents;  // relative to the back end's root
};
void PrintTo(const MissingFolders& c, std::ostream* os) { *os << c.name; }

class MissingFoldersTest : public ExportTest, public ::testing::WithParamInterface<MissingFolders> {};

TEST_P(MissingFoldersTest, AreMadeAndTheFileWritten) {
  // The new Documents path sits under the back end's root, and one case lacks even the folders
  // above it.
  const std::filesystem::path documents = hb->root() / GetParam().documents;
  std::filesystem::remove_all(hb->folder(platform::Folder::Documents));
  hb->setFolder(platform::Folder::Documents, documents);
  ASSERT_FALSE(std::filesystem::exists(documents));
  WDessin& d = newDocument();
  EXPECT_EQ(d.Enregistre_Fichier("Temp_NC.PLDX", setup()), FileExport::Opened);
  EXPECT_TRUE(hb->messageBoxes.empty());
  // exportFolder() reports the Plandrex folder under the newly named Documents.
  EXPECT_EQ(exportFolder(), documents / "Plandrex");
  EXPECT_EQ(written("Temp_NC.PLDX"), pldxText(d, setup(), false));
  EXPECT_EQ(hb->openedDocuments, std::vector<std::filesystem::path>{documents / "Plandrex" / "Temp_NC.PLDX"});
}

INSTANTIATE_TEST_SUITE_P(FreshAccount, MissingFoldersTest,
                         ::testing::Values(MissingFolders{"NoDocuments", "Documents"},
                                           MissingFolders{"NoHomeEither", "home/new-user/Documents"}),
                         [](const ::testing::TestParamInfo<MissingFolders>& info) { return info.param.name; });

// A folder that really cannot be made: the message names the file, its
// explanation the whole folder and the system's reason in French; nothing
// in the way is touched.
TEST_F(ExportTest, FolderThatCannotBeMadeNamesTheFolderAndTheReason) {
  const std::filesystem::path documents = hb->folder(platform::Folder::Documents);
  std::filesystem::remove_all(documents);
  // A plain file now stands where Documents should be, so Plandrex cannot be made under it.
  std::ofstream(documents) << "not a folder";
  EXPECT_EQ(newDocument().Enregistre_Fichier("Temp_NC.PLDX", setup()), FileExport::NotWritten);
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].message, "Fichier : Temp_NC.PLDX création ou écriture impossible !");
  EXPECT_EQ(hb->messageBoxes[0].explanation,
            "Dossier : " + folder().string() + "\nRaison : le dossier ne peut pas être créé (N'est pas un dossier)");
  EXPECT_TRUE(hb->openedDocuments.empty());
  // The file in the way keeps what it held.
  EXPECT_EQ(testsupport::readFile(documents), "not a folder");
}

// A platform that names no Documents folder has nowhere to write.
TEST_F(ExportTest, NoDocumentsFolderAtAllStopsTheExport) {
  // An empty path means the platform names no Documents folder. The explanation then shows
  // "Documents" as the folder.
  hb->setFolder(platform::Folder::Documents, {});
  EXPECT_EQ(newDocument().Enregistre_Fichier("Temp_NC.PLDX", setup()), FileExport::NotWritten);
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].explanation,
            "Dossier : Documents\nRaison : le dossier ne peut pas être créé (Aucun fichier ou dossier de ce type)");
  EXPECT_TRUE(hb->openedDocuments.empty());
}

// Finding the desktop's application and handing the file over shows the
// wait cursor; the default one comes back afterwards, whatever the answer.
TEST_F(ExportTest, WaitCursorWhileTheFileIsHandedOver) {
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "opened" : "no application");
    hb->openDocumentSucceeds = opens;
    // Cleared each round, so the check sees only this round's cursors.
    hb->cursorsWhileOpening.clear();
    newDocument().Enregistre_Fichier("Temp_NC.PLDX", setup());
    EXPECT_EQ(hb->cursorsWhileOpening, std::vector<platform::MouseCursor>{platform::MouseCursor::Wait});
    EXPECT_EQ(hb->mouseCursor, platform::MouseCursor::Default);
  }
}

TEST_F(ExportTest, PlainFileNamedPlandrexStopsTheExport) {
  std::filesystem::create_directories(folder().parent_path());
  // Documents exists, but a plain file takes the name Plandrex.
  std::ofstream(folder()) << "not a folder";
  newDocument().Enregistre_Fichier("Temp_NC.PLDX", setup());
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].message, "Fichier : Temp_NC.PLDX création ou écriture impossible !");
  EXPECT_EQ(hb->messageBoxes[0].explanation,
            "Dossier : " + folder().string() + "\nRaison : le dossier ne peut pas être créé (N'est pas un dossier)");
  EXPECT_EQ(testsupport::readFile(folder()), "not a folder");
  EXPECT_TRUE(hb->openedDocuments.empty());
  EXPECT_FALSE(hb->quitRequested);
}

TEST_F(ExportTest, TargetThatIsAFolderCannotBeWritten) {
  // The target name is taken by a folder. The reason given is that it is a folder, and the folder
  // is left in place.
  std::filesystem::create_directories(folder() / "Temp_Dessin.PLDX");
  newDocument().Enregistre_Fichier("Temp_Dessin.PLDX", setup());
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].message, "Fichier : Temp_Dessin.PLDX création ou écriture impossible !");
  EXPECT_EQ(hb->messageBoxes[0].explanation, "Dossier : " + folder().string() + "\nRaison : Est un dossier");
  EXPECT_TRUE(std::filesystem::is_directory(folder() / "Temp_Dessin.PLDX"));
  EXPECT_TRUE(hb->openedDocuments.empty());
}

TEST_F(ExportTest, APicturePlacedManyTimesIsEncodedOncePerFile) {
  // A picture that counts its encodings.
  class CountedPicture : public platform::RecordingPicture {
   public:
    CountedPicture() : RecordingPicture(3, 2, 32) {}
    // Counts each encoding, then returns the picture's usual PNG.
    std::string encodePNG() override {
      ++encodings;
      return RecordingPicture::encodePNG();
    }
    int encodings = 0;
  };
  WDessin& d = newDocument();
  auto logo = std::make_shared<CountedPicture>();
  for (int i = 0; i < 3; ++i) d.Add_Pict(logo, 10 * i, 0, 10 * i + 8, 6, "logo");
  const std::string text = pldxText(d, setup(), false);
  // Three objects share one picture, yet it is encoded only once for the file.
  EXPECT_EQ(logo->encodings, 1);
  // Each of the three records holds the whole picture.
  const std::string png = platform::base64Encode(logo->RecordingPicture::encodePNG(), 76, "\n");
  std::size_t found = 0;
  // The search resumes one character past each match, so all three copies are counted.
  for (std::size_t at = text.find(png); at != std::string::npos; at = text.find(png, at + 1)) ++found;
  EXPECT_EQ(found, 3u);
  // The next file encodes it anew.
  pldxText(d, setup(), false);
  // The encoding is not kept between files: a new text encodes the picture again.
  EXPECT_EQ(logo->encodings, 2);
}

TEST_F(ExportTest, WriterChangesNothingInTheDocument) {
  WDessin& d = composedDocument();
  const std::string before = pldxText(d, setup(), false);
  // Two exports in a row must leave the document so that a third text, and the file on disk, match
  // the text made before them.
  d.Enregistre_Fichier("Temp_Dessin.PLDX", setup());
  d.Enregistre_Fichier("Temp_Dessin.PLDX", setup());
  EXPECT_EQ(pldxText(d, setup(), false), before);
  EXPECT_EQ(written("Temp_Dessin.PLDX"), before);
}
