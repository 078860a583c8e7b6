// The error box on the Qt back end, offscreen: the longer messages, and the
// messages naming a refused field, break at word boundaries and show all
// their lines within the message's box; the frame keeps its close box and
// has no minimise or maximise button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "design/erreur.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "support/qt_program_test.hpp"

namespace {

class QtErrorBox : public testsupport::QtProgramTest, public ::testing::WithParamInterface<int> {};

struct Shown {
  bool wraps = false;
  int width = 0, height = 0, needed = 0, line = 0;
  Qt::WindowFlags flags;
  std::string text;
};

// Once the box shows, reads its message as Qt lays it out into `shown` and
// confirms it with Return.
void readTheBoxWhenShown(platform::QtBackend& qt, Shown& shown) {
  QTimer::singleShot(0, [&] {
    DialErreur& box = dialErreur();
    platform::WindowView* view = qt.viewOf(box);
    auto* label = static_cast<QLabel*>(view->widgetOf(box.StaticText1()));
    shown = {label->wordWrap(),
             label->width(),
             label->height(),
             label->heightForWidth(label->width()),
             label->fontMetrics().lineSpacing(),
             view->widget()->windowFlags(),
             label->text().toStdString()};
    QTest::keyClick(view->widget(), Qt::Key_Return);
  });
}

// Messages 3, 8 and 10 are longer than one line of the box.
TEST_P(QtErrorBox, TheMessageWrapsWithinItsBox) {
  Shown shown;
  readTheBoxWhenShown(*qt, shown);
  Erreur(GetParam());
  EXPECT_TRUE(shown.wraps);
  EXPECT_EQ(shown.width, 218);
  EXPECT_GT(shown.needed, shown.line);    // more than one line
  EXPECT_LE(shown.needed, shown.height);  // all of them inside the box
  EXPECT_TRUE(shown.flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(shown.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

INSTANTIATE_TEST_SUITE_P(LongMessages, QtErrorBox, ::testing::Values(3, 8, 10));

class QtNamedValueBox : public testsupport::QtProgramTest, public ::testing::WithParamInterface<const char*> {};

// The messages that name a refused field, with the longest names and what
// the field takes, show all their lines within the message's box too.
TEST_P(QtNamedValueBox, TheMessageWrapsWithinItsBox) {
  Shown shown;
  readTheBoxWhenShown(*qt, shown);
  showErrorText(GetParam());
  EXPECT_TRUE(shown.wraps);
  EXPECT_EQ(shown.text.find('\r'), std::string::npos);
  EXPECT_GE(shown.needed, 2 * shown.line);  // the field, then what it takes
  EXPECT_LE(shown.needed, shown.height);
  // Clear of "D'accord" at 89.
  EXPECT_LE(19 + shown.height, 89);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, QtNamedValueBox,
    ::testing::Values(
        "Valeur incorrecte : Cadres ou cerces horizontaux interm\u00e9diaires, diam\u00e8tre\rIl faut un des "
        "diam\u00e8tres disponibles.",
        "Valeur incorrecte : Cadres ou cerces horizontaux interm\u00e9diaires, Nombre\rIl faut un nombre entier "
        "positif ou nul, 100\u00a0000 au plus.",
        "Valeur trop grande : Espacement des aciers, minimum\rIl faut un nombre sup\u00e9rieur ou \u00e9gal "
        "\u00e0 1.",
        "Valeur incorrecte : Prix des aciers en F/kg\rIl faut un nombre entier positif ou nul.",
        "Valeur incorrecte : Aciers inf\u00e9rieurs, Nb lits\rIl faut un nombre entier sup\u00e9rieur ou "
        "\u00e9gal \u00e0 1, 100\u00a0000 au plus.",
        "Valeur trop grande : Nombre\rIl faut un nombre entier positif ou nul.",
        "Valeur incorrecte : Aciers verticaux : Cadres et \u00e9pingles, Nombre\rIl faut au moins 2 barres, pour "
        "les deux branches du cadre.",
        "Valeur incorrecte : Aciers verticaux : Cadres et \u00e9pingles, Nombre\rIl faut au plus 100000 barres : "
        "les aciers verticaux sont li\u00e9s aux 100000 aciers inf\u00e9rieurs d'un lit.",
        "Cadres ou cerces horizontaux interm\u00e9diaires : section insuffisante\rMis en oeuvre : .00 cm2\rSection "
        "n\u00e9cessaire : 4.00 cm2/ml",
        "Quadrillages inf. et sup. : section insuffisante\rMis en oeuvre : 3.93 cm2/ml\rSection "
        "n\u00e9cessaire : 5.00 cm2/ml",
        "Aciers parall\u00e8lles \u00e0 b : section insuffisante\rMis en oeuvre : 3.9269908170 cm2\rSection "
        "n\u00e9cessaire : 3.9269908171 cm2",
        "Valeur incorrecte : Coef. de frottement terre / massif\rIl faut un nombre positif ou nul.",
        "Valeur incorrecte : Acier\rIl faut un nombre, ou un calcul avec + - * / et des parenth\u00e8ses.",
        "Valeur incorrecte : Espacement des aciers, fix\u00e9 \u00e0\rIl faut un nombre sup\u00e9rieur ou "
        "\u00e9gal \u00e0 1.",
        "Impossible de disposer les cadres verticaux et les \u00e9pingles.\rModifier l'espacement minimum, les "
        "diam\u00e8tres disponibles ou imposer une hauteur plus grande."));

}  // namespace
