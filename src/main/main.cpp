// Program entry: the Qt application and back end, then the start-up of the
// application shell, the event loop, and the end of the program.
#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdio>
#include <memory>

#include "app/about.hpp"
#include "app/app.hpp"
#include "app/nom.hpp"
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "takeoff/dmetre.hpp"
#include "takeoff/wmetre.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

// The Qt back end, remembering that the program was asked to end: a request
// made before the event loop runs (the crash handler during start-up) would
// otherwise be lost, as Qt ignores an exit asked outside its loop.
class ProgramBackend : public platform::QtBackend {
 public:
  bool quitAsked = false;
  void quit() override {
    quitAsked = true;
    QtBackend::quit();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!platform::displayAvailable()) {
    std::fputs("Tervane B.A. needs a display: none was found. Start it from a desktop session.\n", stderr);
    return 1;
  }
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Tervane B.A.");
  QApplication::setApplicationVersion("3.34");
  // The program ends only through "Quitter" (or the main window's close
  // control, which acts as it does), never because a window went away.
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt sets the C locale from the environment; the number conversions of the
  // program handle the decimal separator themselves and need the C one.
  std::setlocale(LC_NUMERIC, "C");
  // Numbers are shown, saved and read in the user's format.
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point.at(0).unicode() < 0x80) platform::setDecimalSeparator(point.at(0).toLatin1());

  auto owned = std::make_unique<ProgramBackend>();
  ProgramBackend& backend = *owned;
  platform::setBackend(std::move(owned));
  // The back end installed them; without the package Qt's dialogs and
  // buttons read in English.
  if (!platform::installFrenchTranslations())
    std::fputs("Tervane B.A.: Qt's French translations were not found (package qt6-translations-l10n).\n", stderr);

  // Early start-up: file types, the application object, the menu bar
  // (installed for every document window) and the bindings of its commands.
  App1& app = StartApplication();
  backend.setMenuBar(&Menu());
  // The default window, then the open event.
  tervane();
  app.Event_Open();

  int status = 0;
  if (!backend.quitAsked) status = QApplication::exec();

  // However the loop ended: the windows close, then the preferences are
  // written.
  app.Shutdown();
  // The drawing document closes while the drawing settings it releases and
  // the back end that made its pictures still exist.
  Module1().FDessin.reset();
  resetAbout();
  resetNom();
  resetDMetre();
  resetWMetre();
  resetTervane();
  resetApp();
  platform::setBackend(nullptr);  // the views go before the menu bar they show
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  resetMenu();
  return status;
}
