// The Qt tests need one application object for the whole run, made before
// the tests and destroyed after them, in the run's text face.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/text_face.hpp"

namespace {

// A view leaves its widgets to be deleted once the current event is over;
// nothing runs the event loop between tests, so they go at the end of each.
class DeleteLeftWidgets : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Widget tests never need a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testsupport::chooseTextFace();
  QApplication app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new DeleteLeftWidgets);
  return RUN_ALL_TESTS();
}
