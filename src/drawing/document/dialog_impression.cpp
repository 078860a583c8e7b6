#include "drawing/document/dialog_impression.hpp"

#include <memory>
#include <string>

using namespace platform;

namespace {

// Labels in creation order, each with its place in that order as tab index.
StaticText& label(Window& w, const char* name, int left, int width, int top, std::string text) {
  StaticText& t = w.add<StaticText>(name, left, top, width, 16);
  t.setTabIndex(static_cast<int>(w.controls().size()) - 1);
  t.setAlign(TextAlign::Left);
  t.setText(std::move(text));
  return t;
}

std::unique_ptr<DialogImpression>& instance() {
  static std::unique_ptr<DialogImpression> box;
  return box;
}

}  // namespace

DialogImpression::DialogImpression() : Window("DialogImpression") {
  setKind(WindowKind::ShadowedBox);
  setSize(252, 65);
  setResizable(false);
  setCloseBox(false);
  // The keys that stop a job on this system (the cancel test reads them).
  staticText1_ = &label(*this, "StaticText1", 13, 226, 13, "Pour stopper l'impression : Ctrl+. ou Échap");
  staticText2_ = &label(*this, "StaticText2", 13, 90, 39, "Impression page :");
  staticText3_ = &label(*this, "StaticText3", 109, 30, 39, "");
  staticText4_ = &label(*this, "StaticText4", 145, 20, 39, "sur");
  staticText5_ = &label(*this, "StaticText5", 171, 30, 39, "");
}

DialogImpression& dialogImpression() {
  std::unique_ptr<DialogImpression>& box = instance();
  if (!box || box->isClosed()) {
    box.reset();
    box = std::make_unique<DialogImpression>();
    box->show();
  }
  return *box;
}

bool dialogImpressionOpen() { return instance() && !instance()->isClosed(); }

void resetDialogImpression() { instance().reset(); }
