/*
 * Sets the design options the tests start from and types a job's texts into the main window's
 * fields, whole or key by key. useStandardOptions writes straight into the shared BAEL and Module1
 * states, so a calculation sees these options only if it runs after the call.
 */
#include "support/standard_job.hpp"

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "ui/tervane.hpp"

namespace testsupport {

void useStandardOptions(std::int64_t fc28) {
  BAEL().MN = 1;
  BAEL().Fc28 = fc28;
  // Slot 0 is never copied: the loop fills AD[1] to AD[13] from the same index, so AD[10] gets 25.
  const int diameters[14] = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};
  Module1State& m = Module1();
  for (int k = 1; k <= 13; ++k) m.AD[k] = diameters[k];
  m.Stmi = 10;
  m.Espact_libre = true;
  m.Espact_utilisateur = 15;
  m.Coef_frot = 0.35;
  m.PrixA = 10;
  m.PrixB = 600;
}

void typeJob(Tervane& w, const TypedJob& job) {
  auto put = [](platform::EditField& field, const char* text) {
    // An empty text skips the field, which keeps what it held instead of being emptied.
    if (*text) field.type(text);
  };
  put(w.EditField1, job.reference);
  for (int c = 0; c < 3; ++c) {
    put(w.EditG(c), job.G[c]);
    put(w.EditQ(c), job.Q[c]);
    put(w.EditSn(c), job.Sn[c]);
    put(w.EditWn(c), job.Wn[c]);
  }
  put(w.EditField14, job.a);
  put(w.EditField15, job.b);
  put(w.EditField16, job.shaft);
  put(w.EditField17, job.soil);
  put(w.EditField2, job.feE);
  put(w.EditField3, job.q);
  put(w.EditField18, job.A);
  put(w.EditField19, job.B);
}

void typeByKeys(platform::EditField& field, const std::string& text) {
  // Emptying the field first makes every prefix a change; "1e3" then types "1", "1e", "1e3".
  field.type("");
  for (std::size_t n = 1; n <= text.size(); ++n) field.type(text.substr(0, n));
}

}  // namespace testsupport
