#pragma once
// The progress box of printing: "Impression page :" n "sur" m, over the hint
// that the cancel key stops the job. A plain box without title bar, shown
// without being modal while a document prints; it only displays.
#include "platform/controls.hpp"
#include "platform/window.hpp"

class DialogImpression : public platform::Window {
 public:
  DialogImpression();

  platform::StaticText& StaticText1() const { return *staticText1_; }
  platform::StaticText& StaticText2() const { return *staticText2_; }
  // The number of the page being printed.
  platform::StaticText& StaticText3() const { return *staticText3_; }
  platform::StaticText& StaticText4() const { return *staticText4_; }
  // The number of pages.
  platform::StaticText& StaticText5() const { return *staticText5_; }

 private:
  platform::StaticText* staticText1_;
  platform::StaticText* staticText2_;
  platform::StaticText* staticText3_;
  platform::StaticText* staticText4_;
  platform::StaticText* staticText5_;
};

// The one box: created (and shown) on first use, the same instance until it
// is closed; the next use after a close creates a new one.
DialogImpression& dialogImpression();
// Whether a box exists that has not been closed (tests).
bool dialogImpressionOpen();
void resetDialogImpression();
