/*
 * Runs a helper program as a second copy of this test process and checks the two ways it can
 * start. Under the instance name this run put in the environment, the helper finds this process
 * and its argument arrives here as exactly one messageReceived signal. Under a name of its own it
 * starts as the first copy, and an over-long message is refused.
 */
#include "platform/uikit/single_application.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <unistd.h>

#include <string>

#include "tests/support/build_paths.h"
#include "tests/support/process.h"

namespace {

TEST(QtSingleApplicationTest, SecondInstanceFindsTheFirstAndHandsItAMessage) {
  auto* app = qobject_cast<QtSingleApplication*>(qApp);
  ASSERT_NE(app, nullptr);
  EXPECT_FALSE(app->isRunning());
  QSignalSpy received(app, &QtSingleApplication::messageReceived);
  std::string output;
  ASSERT_EQ(testsupport::runProgram({testsupport::kUikitSecondInstance, "open"}, &output), 0);
  EXPECT_EQ(output, "running\nsent\n");
  // The message may already have arrived while runProgram waited, so the spy is checked before
  // waiting up to 5000 ms for it.
  ASSERT_TRUE(received.count() > 0 || received.wait(5000));
  ASSERT_EQ(received.count(), 1);
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("open"));
}

TEST(QtSingleApplicationTest, AnotherNameIsAnotherInstanceAndLongMessagesAreRefused) {
  std::string output;
  testsupport::RunOptions options;
  options.output = &output;
  // The pid suffix keeps this name apart from other runs and from the name the test main set.
  const std::string other = "HARBRIX_UI_INSTANCE=harbrix-uikit-other-" + std::to_string(getpid());
  ASSERT_EQ(testsupport::runProgram({"env", other, testsupport::kUikitSecondInstance, "open"}, &output), 0);
  EXPECT_EQ(output, "first\n");
  auto* app = qobject_cast<QtSingleApplication*>(qApp);
  // One character past kMaxMessageBytes is enough for sendMessage to return false.
  EXPECT_FALSE(app->sendMessage(QString(QtSingleApplication::kMaxMessageBytes + 1, QLatin1Char('x')), 1000));
}

}  // namespace
