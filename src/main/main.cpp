// Start-up of the program: the Qt application, the Qt back end with the
// shared menu bar, and the main window on the event loop.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <memory>

#include "platform/backend.hpp"
#include "platform/qt/qt_backend.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

int main(int argc, char** argv) {
  if (!platform::displayAvailable()) {
    std::fputs("Tervane B.A. needs a display: none was found (set DISPLAY, or run it under xvfb-run).\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  // Qt sets the C locale from the environment; the number conversions of the
  // program handle the decimal separator themselves and need the C one.
  std::setlocale(LC_NUMERIC, "C");
  auto backend = std::make_unique<platform::QtBackend>();
  backend->setMenuBar(&Menu());
  platform::setBackend(std::move(backend));

  tervane();
  const int status = QApplication::exec();

  if (Tervane* w = tervaneIfOpen()) w->close();
  resetTervane();
  platform::setBackend(nullptr);
  return status;
}
