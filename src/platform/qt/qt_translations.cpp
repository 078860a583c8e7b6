// Qt's own texts in French: Qt's French catalogue from the system's Qt
// translations, and the few texts of the dialogs the program shows that this
// catalogue leaves in English.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <cstring>

#include "platform/qt/qt_backend.hpp"

namespace platform {

namespace {

struct MissingText {
  const char* context;
  const char* source;
  const char* french;
};

// The file dialog names a folder's type, the print dialog its two-sided
// printing, the printer's properties their title and tab through texts of
// Qt 6 that its French catalogue answers in English.
constexpr MissingText kMissingTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "File Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "File", "Fichier"},
    {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    {"QAbstractFileIconProvider", "Alias", "Alias"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
    {"QPrintSettingsOutput", "Off", "Désactivée"},
    {"QPrintSettingsOutput", "Long side binding", "Reliure sur le bord long"},
    {"QPrintSettingsOutput", "Short side binding", "Reliure sur le bord court"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indiquez des pages ou des plages de pages séparées par des virgules. Une plage s'écrit avec deux numéros "
     "séparés par un tiret. Exemple : 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
    {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
    {"QPrintPropertiesWidget", "Advanced", "Avancé"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Certaines options sont incompatibles entre elles : corrigez-les."},
};

// Answers only the texts above; every other text goes on to Qt's catalogue.
class MissingFrenchTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (!context || !sourceText) return {};
    for (const MissingText& text : kMissingTexts)
      if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, sourceText) == 0)
        return QString::fromUtf8(text.french);
    return {};
  }
};

}  // namespace

bool installFrenchTranslations() {
  static QPointer<QTranslator> catalogue;
  static QPointer<QTranslator> missing;
  if (!QCoreApplication::instance()) return false;
  // Qt's dialogs name file types (the file dialog's "Type" column) in the
  // language of the default locale.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  if (!catalogue) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(translator);
      catalogue = translator;
    } else {
      delete translator;
    }
  }
  // Installed last, so asked first.
  if (!missing) {
    missing = new MissingFrenchTexts(QCoreApplication::instance());
    QCoreApplication::installTranslator(missing);
  }
  return catalogue;
}

}  // namespace platform
