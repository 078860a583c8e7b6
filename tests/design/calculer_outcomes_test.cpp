// "Calculer" pressed twice on many random forms of every foundation type and
// plan-shape rule, drawn with a fixed seed, against the outcomes recorded in
// tests/data/design/calculer_outcomes.txt: what every control of the window
// shows at the end (text, visibility, enabling), the bar table, the steel
// mass, the beeps and every message. Any change of a result shows here.
#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "calcul_fixture.hpp"
#include "platform/controls.hpp"
#include "support/golden.hpp"

namespace {

// FNV-1a, 64 bits: one line of the record stands for all the window's texts.
std::uint64_t fnv(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

class CalculerOutcomes : public CalculationTest {};

TEST_F(CalculerOutcomes, EveryKindAsRecorded) {
  recordErrors();
  std::mt19937_64 rng(4801);
  std::uniform_real_distribution<double> u(0, 1);
  auto number = [&](double lo, double hi, int decimals) {
    const double scale = decimals == 3 ? 1000 : decimals == 2 ? 100 : 10;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::round((lo + (hi - lo) * u(rng)) * scale) / scale);
    return std::string(buf);
  };
  std::ostringstream record;
  for (int n = 0; n < 240; ++n) {
    testsupport::resetProgramState();
    testsupport::useStandardOptions(u(rng) < 0.5 ? 25 : 30);
    w = &tervane();
    hb->beeps = 0;
    hb->messageBoxes.clear();
    errors.clear();
    const int type = n % 6;
    const int rule = type >= 2 ? 0 : static_cast<int>(rng() % 3);
    Module1State& m = Module1();
    m.Espact_libre = u(rng) < 0.7;
    m.Stmi = 8 + static_cast<std::int64_t>(rng() % 8);
    m.Espact_utilisateur = 10 + static_cast<std::int64_t>(rng() % 15);
    m.PrixA = static_cast<std::int64_t>(rng() % 20);
    m.PrixB = static_cast<std::int64_t>(100 + rng() % 800);
    if (u(rng) < 0.3)
      for (int k = 1; k <= 13; ++k)
        if (u(rng) < 0.3) m.AD[static_cast<std::size_t>(k)] = 0;
    SemellePyra().setChecked(u(rng) < 0.4);
    w->CheckBox1.setValue(u(rng) < 0.2);
    w->PopupMenu1.setListIndex(type);
    w->PopupMenu2.setListIndex(rule);
    w->PopupMenu3.setListIndex(static_cast<int>(rng() % 3));

    // The texts typed; some forms with moments and horizontal loads, some
    // with an imposed size.
    std::array<std::string, 22> t;
    const bool pile = type >= 2;
    t[0] = "S" + std::to_string(n);
    t[1] = number(0.05, pile ? 2.5 : 1.2, 3);  // G
    t[2] = number(0, pile ? 0.8 : 0.5, 3);     // Q
    const bool eccentric = u(rng) < 0.4;
    t[3] = eccentric ? number(0, 0.15, 3) : "";
    t[4] = eccentric && u(rng) < 0.5 ? number(0, 0.06, 3) : "";
    t[5] = eccentric && u(rng) < 0.5 ? number(0, 0.1, 3) : "";
    t[6] = u(rng) < 0.3 ? number(0, 0.2, 3) : "";  // Sn / Wn
    t[7] = u(rng) < 0.3 ? number(0, 0.05, 3) : "";
    t[8] = number(0.2, 0.6, 2);  // a
    t[9] = type == 1 ? "1" : number(0.2, 0.6, 2);
    t[10] = pile ? number(0.3, 0.8, 2) : (u(rng) < 0.3 ? number(0, 2, 2) : "");  // pile diameter / shaft
    t[11] = pile ? number(1.2, 2.6, 2) : (u(rng) < 0.3 ? number(0, 1, 2) : "");  // spacing / soil over
    t[12] = u(rng) < 0.7 ? "400" : "500";
    t[13] = pile ? number(0.1, 0.3, 2) : number(0.1, 0.5, 2);  // q
    t[14] = !pile && u(rng) < 0.15 ? number(0.8, 3, 2) : "";   // an imposed size
    t[15] = type == 1 ? "1" : "";
    t[16] = !pile && u(rng) < 0.15 ? number(0.3, 1, 2) : "";

    testsupport::TypedJob job;
    job.reference = t[0].c_str();
    job.G = {t[1].c_str(), t[3].c_str(), t[4].c_str()};
    job.Q = {t[2].c_str(), "", t[5].c_str()};
    job.Wn = {t[6].c_str(), t[7].c_str(), ""};
    job.a = t[8].c_str();
    job.b = t[9].c_str();
    job.shaft = t[10].c_str();
    job.soil = t[11].c_str();
    job.feE = t[12].c_str();
    job.q = t[13].c_str();
    testsupport::typeJob(*w, job);

    std::string state;
    for (int press = 0; press < 2; ++press) {
      if (press == 0) {
        w->EditField18.setText(t[14]);
        w->EditField19.setText(t[15]);
        w->EditField20.setText(t[16]);
      }
      const bool ok = w->Lance_Calcul();
      state += (ok ? "ok\n" : "stopped\n") + windowState() + tableState() + '\n';
    }
    state += "beeps " + std::to_string(hb->beeps) + '\n';
    for (const auto& box : hb->messageBoxes) state += "box " + box.message + '\n';
    for (const auto& e : errors) state += "error " + e + '\n';

    char line[160];
    std::snprintf(line, sizeof line, "%3d %d %d %s %s %s %s %s %016llx\n", n, type, rule, w->EditField18.text().c_str(),
                  w->EditField19.text().c_str(), w->EditField20.text().c_str(), w->StaticText21.text().c_str(),
                  hb->beeps + errors.size() > 0 ? "!" : ".", static_cast<unsigned long long>(fnv(state)));
    record << line;
  }
  EXPECT_EQ(testsupport::compareWithGolden(TERVANE_TEST_DATA "/design/calculer_outcomes.txt", record.str(),
                                           TERVANE_TEST_OUT "/design"),
            "");
}

}  // namespace
