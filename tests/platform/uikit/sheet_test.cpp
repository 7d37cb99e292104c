/*
 * Drives VelmMessageSheet and VelmInputSheet over a visible QDialog. exec() blocks in its own
 * loop; the WhenShown handlers run inside it and end it by a click, a key or quit(). VelmMask
 * covers the window while a sheet runs. The tests check that input meant for the window is
 * swallowed, how quit() before exec() behaves, and that deleting a sheet inside its own exec still
 * ends it.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "platform/uikit/velm_input_sheet.h"
#include "platform/uikit/velm_mask.h"
#include "platform/uikit/velm_message_sheet.h"
#include "tests/support/qt_sheet_driver.h"

namespace {

// An alpha of 20 makes a faint overlay; the test only compares it back.
const QColor kMaskColour(0, 0, 0, 20);

// A window with a button and a field beneath the sheet.
class SheetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(window.get());
    button = new QPushButton(QStringLiteral("beneath"), window.get());
    field = new QLineEdit(window.get());
    layout->addWidget(button);
    layout->addWidget(field);
    window->resize(500, 200);
    window->show();
    // The window must be exposed before any sheet runs, since sheet and mask geometry are checked
    // against window->rect().
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // Ends the running exec() of `sheet` from the event loop after `ms`.
  static void QuitLater(VelmSheet* sheet, int ms = 20) {
    // The timer's context is the sheet, so the call is dropped if the sheet is gone before it
    // fires.
    QTimer::singleShot(ms, sheet, [sheet] { sheet->quit(); });
  }

  std::unique_ptr<QDialog> window;
  QPushButton* button = nullptr;
  QLineEdit* field = nullptr;
};

TEST_F(SheetFixture, ProcessingSheetRunsUntilQuitOverItsWindowAndMask) {
  auto* sheet = new VelmMessageSheet(VelmMessageSheet::Processing, QStringLiteral("Processing..."), window.get());
  EXPECT_EQ(sheet->objectName(), QLatin1String(VelmMessageSheet::kObjectName));
  // A sheet stays hidden until exec() shows it.
  EXPECT_FALSE(sheet->isVisible());
  VelmMask::createMask(sheet, window.get(), kMaskColour);
  bool seen = false;
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget* shown) {
    seen = true;
    EXPECT_EQ(shown, sheet);
    EXPECT_EQ(sheet->parentWidget(), window.get());
    auto* mask = window->findChild<VelmMask*>(QLatin1String(VelmMask::kObjectName));
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->geometry(), window->rect());
    EXPECT_EQ(mask->colour(), kMaskColour);
    EXPECT_TRUE(window->rect().contains(sheet->geometry()));
    sheet->quit();
  });
  EXPECT_EQ(sheet->exec(), VelmSheet::kQuit);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(sheet->isVisible());
  // Once exec() returns, the sheet is hidden and its mask removed, so nothing is left over the
  // window.
  EXPECT_FALSE(sheet->hasMask());
}

TEST_F(SheetFixture, ProcessingSheetIgnoresEscapeAndClose) {
  auto* sheet = new VelmMessageSheet(VelmMessageSheet::Processing, QStringLiteral("busy"), window.get());
  bool still_running = false;
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget*) {
    QTest::keyClick(sheet, Qt::Key_Escape);
    sheet->close();
    // The check runs 30 ms later, from inside the still-running exec(), after Escape and close()
    // have been delivered and ignored.
    QTimer::singleShot(30, sheet, [&] {
      still_running = sheet->isRunning() && sheet->isVisible() && window->isVisible();
      sheet->quit();
    });
  });
  sheet->exec();
  EXPECT_TRUE(still_running);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(SheetFixture, WarningSheetIsDismissedByOkOrEscape) {
  auto* sheet = new VelmMessageSheet(VelmMessageSheet::Warning, QStringLiteral("careful"), window.get());
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget* shown) {
    auto* ok = shown->findChild<QPushButton*>(QLatin1String(VelmMessageSheet::kOkButtonName));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  // The same sheet is run twice: OK gives kConfirmed, and Escape gives kQuit for a Warning sheet.
  EXPECT_EQ(sheet->exec(), VelmSheet::kConfirmed);
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName),
                         [&](QWidget*) { QTest::keyClick(sheet, Qt::Key_Escape); });
  EXPECT_EQ(sheet->exec(), VelmSheet::kQuit);
}

TEST_F(SheetFixture, SheetSwallowsInputMeantForItsWindow) {
  auto* sheet = new VelmMessageSheet(VelmMessageSheet::Processing, QStringLiteral("busy"), window.get());
  VelmMask::createMask(sheet, window.get(), kMaskColour);
  QSignalSpy clicked(button, &QPushButton::clicked);
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget*) {
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(field, QStringLiteral("typed"));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QuitLater(sheet);
  });
  sheet->exec();
  // Neither the click nor the typing reached the window while the sheet ran.
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_TRUE(window->isVisible());
  // After exec() ends the same click lands, so the input block ends with the sheet.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(SheetFixture, HiddenWindowHidesItsSheet) {
  auto* sheet = new VelmMessageSheet(VelmMessageSheet::Processing, QStringLiteral("busy"), window.get());
  bool hidden_with_window = false;
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget*) {
    window->hide();
    // Hiding the window hides the sheet, but exec() keeps running until quit().
    hidden_with_window = !sheet->isVisible() && sheet->isRunning();
    sheet->quit();
  });
  sheet->exec();
  EXPECT_TRUE(hidden_with_window);
}

// A quit() with no exec() running counts only while the sheet's mask is laid, and is forgotten
// when exec() returns.
TEST_F(SheetFixture, QuitBeforeExecCountsOnlyWhileTheMaskIsLaid) {
  auto* sheet = new VelmMessageSheet(VelmMessageSheet::Processing, QStringLiteral("busy"), window.get());

  // Without a mask: nothing is remembered, the next exec runs until it is quit.
  sheet->quit();
  bool ran = false;
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget*) {
    ran = true;
    sheet->quit();
  });
  sheet->exec();
  EXPECT_TRUE(ran);

  // With the mask laid (as a handler of the OK click would see it): the coming exec ends at once.
  VelmMask::createMask(sheet, window.get(), kMaskColour);
  sheet->quit();
  // The remembered quit makes exec() return kQuit at once, so no WhenShown handler is needed.
  EXPECT_EQ(sheet->exec(), VelmSheet::kQuit);
  EXPECT_FALSE(sheet->hasMask());
  EXPECT_EQ(window->findChildren<VelmMask*>().size(), 0);

  // Forgotten once exec returned: a later block runs again.
  sheet->quit();
  // This quit() comes before the mask is laid, so it is not remembered, and the exec below must be
  // quit from its handler.
  VelmMask::createMask(sheet, window.get(), kMaskColour);
  ran = false;
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget*) {
    ran = true;
    sheet->quit();
  });
  sheet->exec();
  EXPECT_TRUE(ran);
}

TEST_F(SheetFixture, SheetDestroyedInsideItsOwnExecEndsIt) {
  auto* sheet = new VelmMessageSheet(VelmMessageSheet::Processing, QStringLiteral("busy"), window.get());
  VelmMask::createMask(sheet, window.get(), kMaskColour);
  testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget*) { delete sheet; });
  // exec() still returns kQuit, and the mask is removed, even though the sheet was deleted inside
  // it; the pointer is not used afterwards.
  EXPECT_EQ(sheet->exec(), VelmSheet::kQuit);
  EXPECT_EQ(window->findChildren<VelmMask*>().size(), 0);
}

TEST_F(SheetFixture, InputSheetGivesTheTextExactlyAsTyped) {
  const struct {
    const char* typed;
    bool confirm;
    int result;
  } cases[] = {
      {" 123456 ", true, VelmSheet::kConfirmed},
      {"", true, VelmSheet::kConfirmed},
      {"999", false, VelmSheet::kQuit},
  };
  for (const auto& c : cases) {
    VelmInputSheet sheet(QStringLiteral("Enter a code"), window.get());
    EXPECT_EQ(sheet.objectName(), QLatin1String(VelmInputSheet::kObjectName));
    testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [&](QWidget* shown) {
      auto* edit = shown->findChild<QLineEdit*>(QLatin1String(VelmInputSheet::kEditName));
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->accessibleName(), QStringLiteral("Enter a code"));
      // The field has focus as soon as the sheet shows, so typing needs no click first.
      EXPECT_EQ(shown->window()->focusWidget(), edit);
      QTest::keyClicks(edit, QString::fromLatin1(c.typed));
      if (c.confirm) {
        QTest::keyClick(edit, Qt::Key_Return);
      } else {
        QTest::mouseClick(shown->findChild<QPushButton*>(QLatin1String(VelmInputSheet::kCancelButtonName)),
                          Qt::LeftButton);
      }
    });
    EXPECT_EQ(sheet.exec(), c.result) << c.typed;
    EXPECT_EQ(sheet.getContent(), QString::fromLatin1(c.typed));
  }
}

TEST_F(SheetFixture, SheetWithoutParentIsAWindowOfItsOwn) {
  VelmInputSheet sheet(QStringLiteral("Enter a code"), nullptr);
  testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [&](QWidget* shown) {
    EXPECT_TRUE(shown->isWindow());
    // Without a parent, the sheet is a top-level window and blocks the whole application.
    EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
    QTest::keyClick(shown, Qt::Key_Escape);
  });
  EXPECT_EQ(sheet.exec(), VelmSheet::kQuit);
}

TEST_F(SheetFixture, TabStaysInsideTheSheet) {
  VelmInputSheet sheet(QStringLiteral("Enter a code"), window.get());
  QList<QWidget*> visited;
  testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [&](QWidget*) {
    for (int i = 0; i < 5; ++i) {
      // Each Tab goes to whatever holds focus now; all five stops must be inside the sheet, never
      // the button or field beneath it.
      QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
      visited.append(window->focusWidget());
    }
    sheet.quit();
  });
  sheet.exec();
  ASSERT_EQ(visited.size(), 5);
  for (QWidget* widget : visited) {
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(sheet.isAncestorOf(widget)) << widget->metaObject()->className();
  }
}

}  // namespace
