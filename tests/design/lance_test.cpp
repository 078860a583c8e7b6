#include <cmath>

#include "calcul_fixture.hpp"

namespace {

class LanceCalculTest : public CalculTest {
 protected:
  // Types an isolated footing as the engineer does.
  void typeFooting(const char* G, const char* Q, const char* a = "0.4", const char* b = "0.3", const char* q = "0.2") {
    w->EditField1.type("S1");
    w->EditG(0).type(G);
    w->EditQ(0).type(Q);
    w->EditField14.type(a);
    w->EditField15.type(b);
    w->EditField2.type("400");
    w->EditField3.type(q);
  }
};

TEST_F(LanceCalculTest, CentredIsolatedFooting) {
  typeFooting("0.5", "0.2");
  w->PushButton1.push();
  EXPECT_EQ(w->Mi, 1);
  EXPECT_TRUE(w->PushButton2.enabled());
  EXPECT_TRUE(w->PushButton4.enabled());
  EXPECT_EQ(w->StaticText31.text(), "");
  EXPECT_EQ(w->EditField18.text(), rtoa(w->Asem, 2));
  EXPECT_EQ(w->EditField19.text(), rtoa(w->Bsem, 2));
  EXPECT_EQ(w->EditField20.text(), rtoa(w->Hsem, 2));
  EXPECT_FALSE(w->StaticText19.visible());
  std::printf("A=%g B=%g H=%g A1=%g A2=%g AI11=%g AI12=%g AI21=%g AI22=%g price=%s Pda=%g\n", w->Asem, w->Bsem, w->Hsem,
              Module1().A[1], Module1().A[2], Module1().AI[1][1], Module1().AI[1][2], Module1().AI[2][1],
              Module1().AI[2][2], w->StaticText21.text().c_str(), Module1().Pda);
}

}  // namespace
