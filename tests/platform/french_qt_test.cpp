// The words the user reads in the boxes and Qt's own dialogs that the
// program shows are French: the answer of a message box, and every label,
// button, title, tab, tip and file type of the file, print, printer
// properties and page-setup dialogs (Qt's French catalogue and the texts it
// leaves in English). Each dialog is made twice, once with every text
// answered in English, and what reads the same both times must be a word
// French shares. The save dialog opens in the folder asked for, or the
// nearest one above it that exists.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/qt_backend.hpp"
#include "support/qt_program_test.hpp"

namespace {

namespace fs = std::filesystem;

// Answers every text with its English source: installed last, it is asked
// first, and the dialogs come up as Qt writes them.
class EnglishTexts : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* sourceText, const char*, int) const override {
    return QString::fromUtf8(sourceText);
  }
};

// Words French writes as English does, and names: what may read the same in
// both languages.
const std::set<std::string> kSharedWords = {"OK",       "Type",  "Options",    "&Options >>", "Copies",
                                            "Portrait", "Page",  "Pages",      "Document",    "Standard",
                                            "Secret",   "Alias", "Orientation"};

// The texts a dialog shows: its title, its labels, buttons, group titles,
// tabs and tips, and the headers and the type column of its file list (the
// list's dates and sizes take the desktop's own formats). Pop-up lists hold
// paper and printer names, which are names.
std::vector<std::string> textsOf(QWidget* dialog) {
  std::vector<std::string> texts{dialog->windowTitle().toStdString()};
  auto add = [&](const QString& text) {
    if (!text.isEmpty()) texts.push_back(text.toStdString());
  };
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    add(w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title());
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
      const QAbstractItemModel* model = view->model();
      if (!model) continue;
      for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
        add(model->headerData(c, Qt::Horizontal).toString());
      // The file list's type column.
      if (model->columnCount(view->rootIndex()) == 4)
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
          add(model->index(r, 2, view->rootIndex()).data().toString());
    }
  }
  return texts;
}

bool hasLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

// The texts of the dialog `make` builds that read the same in English, with
// Qt's texts and the default locale (which names file types) English.
std::vector<std::string> untranslated(const std::function<std::vector<std::string>()>& make) {
  EnglishTexts english;
  QCoreApplication::installTranslator(&english);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const std::vector<std::string> inEnglish = make();
  QCoreApplication::removeTranslator(&english);
  platform::installFrenchTranslations();
  const std::vector<std::string> inFrench = make();
  EXPECT_GT(inFrench.size(), 3u) << "the dialog shows its texts";
  EXPECT_EQ(inEnglish.size(), inFrench.size()) << "the dialog is built the same way twice";
  std::vector<std::string> same;
  for (std::size_t i = 0; i < std::min(inEnglish.size(), inFrench.size()); ++i)
    if (inEnglish[i] == inFrench[i] && hasLetter(inFrench[i]) && !kSharedWords.count(inFrench[i]))
      same.push_back(inFrench[i]);
  return same;
}

// Runs `look` on the modal dialog that comes up once `open` runs, then
// closes it.
void whileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& look) {
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || seen) return;
    seen = true;
    look(*modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  });
  poll.start(10);
  open();
  EXPECT_TRUE(seen);
}

using FrenchQt = testsupport::QtBackendTestOf<platform::QtBackend>;

TEST_F(FrenchQt, MessageBoxAnswersDaccord) {
  platform::MessageBoxRequest box;
  box.message = "Le métré n'a pas pu être enregistré.";
  std::vector<std::string> captions;
  whileModal([&] { qt->messageBox(box); },
             [&](QWidget& dialog) {
               for (QPushButton* b : dialog.findChildren<QPushButton*>()) captions.push_back(b->text().toStdString());
             });
  EXPECT_EQ(captions, std::vector<std::string>{"D'accord"});
  EXPECT_EQ(platform::buttonCaptions(box), std::vector<std::string>{"D'accord"});
}

TEST_F(FrenchQt, FileDialogNamesFoldersAndTypesInFrench) {
  const fs::path folder = fs::temp_directory_path() / "tervane-french-qt-test";
  fs::remove_all(folder);
  fs::create_directories(folder / "plans");
  std::ofstream(folder / "plans.pdf") << "%PDF-1.4\n";
  std::vector<std::string> types;
  const std::vector<std::string> same = untranslated([&] {
    QFileDialog dialog(nullptr, QString(), QString::fromStdString(folder.string()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    // The folder's entries come in from the file system a moment later.
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list && list->model()->rowCount(list->rootIndex()) == 2; }));
    std::vector<std::string> texts = textsOf(&dialog);
    types.clear();
    for (int r = 0; list && r < list->model()->rowCount(list->rootIndex()); ++r)
      types.push_back(list->model()->index(r, 2, list->rootIndex()).data().toString().toStdString());
    return texts;
  });
  EXPECT_TRUE(same.empty()) << ::testing::PrintToString(same);
  EXPECT_EQ(types, (std::vector<std::string>{"Dossier", "document PDF"}));
  fs::remove_all(folder);
}

TEST_F(FrenchQt, PrintDialogsAreFrench) {
  QPrinter printer;
  std::vector<std::string> same = untranslated([&] {
    QPrintDialog dialog(&printer);
    return textsOf(&dialog);
  });
  EXPECT_TRUE(same.empty()) << ::testing::PrintToString(same);

  same = untranslated([&] {
    QPrintDialog dialog(&printer);
    dialog.show();
    std::vector<std::string> texts;
    auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
    EXPECT_NE(properties, nullptr);
    if (properties) whileModal([&] { properties->click(); }, [&](QWidget& shown) { texts = textsOf(&shown); });
    return texts;
  });
  EXPECT_TRUE(same.empty()) << ::testing::PrintToString(same);

  same = untranslated([&] {
    QPageSetupDialog dialog(&printer);
    return textsOf(&dialog);
  });
  EXPECT_TRUE(same.empty()) << ::testing::PrintToString(same);
}

// A fresh account has no Documents folder: the dialog opens in the nearest
// folder that exists, never in the folder the program was started from.
TEST_F(FrenchQt, SaveDialogOpensInTheFolderAsked) {
  const fs::path root = fs::temp_directory_path() / "tervane-save-dialog-qt-test";
  fs::remove_all(root);
  fs::create_directories(root / "Plandrex");
  for (const auto& [asked, opened] :
       {std::pair{root / "Plandrex", root / "Plandrex"}, std::pair{root / "Documents" / "Plandrex", root}}) {
    SCOPED_TRACE(asked.string());
    std::string directory, name;
    whileModal(
        [&, asked = asked] { EXPECT_EQ(qt->saveFileDialog("Enregistrer en PDF", "Temp_NC.pdf", asked), std::nullopt); },
        [&](QWidget& dialog) {
          auto* files = qobject_cast<QFileDialog*>(&dialog);
          ASSERT_NE(files, nullptr);
          directory = files->directory().absolutePath().toStdString();
          name = files->selectedFiles().value(0).toStdString();
        });
    EXPECT_EQ(directory, opened.string());
    EXPECT_EQ(name, (opened / "Temp_NC.pdf").string());
  }
  fs::remove_all(root);
}

}  // namespace
