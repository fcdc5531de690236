// Under a window manager: minimising and restoring, first placement,
// activation by the window manager, captions at the desktop's resolution.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>

#include "tests/windows_x11_fixture.h"

namespace {

// ---------------------------------------------------------------------------
// A minimised barcode window.

TEST_F(X11Test, SymbologyButtonBringsAMinimisedWindowBackEncoded) {
  TForm39& w = P->Form39;
  OpenWith(P->Auswahl.code39, "DEF");
  ASSERT_TRUE(WaitForActive(&w));
  Minimise(&w);

  ClickInto(&P->Auswahl);
  SetEntry("ABC");
  Click(P->Auswahl.code39);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isMinimized(); }, 3000)) << "still minimised";
  EXPECT_TRUE(WaitForActive(&w));
  EXPECT_EQ(StringField(w), "*ABC*");
}

TEST_F(X11Test, RestoredWindowEncodesTheEntryChangedMeanwhile) {
  TForm39& w = P->Form39;
  OpenWith(P->Auswahl.code39, "ABC");
  ASSERT_TRUE(WaitForActive(&w));
  Minimise(&w);

  // The button while the window is minimised: it must not leave the window
  // recorded as active while it stays iconic. Then back to the selection
  // window, minimised again, and the entry changed.
  ClickInto(&P->Auswahl);
  SetEntry("ABC");
  Click(P->Auswahl.code39);
  Settle();
  Minimise(&w);
  ClickInto(&P->Auswahl);
  SetEntry("XYZ");

  RestoreFromTaskBar(&w);
  ASSERT_TRUE(WaitForActive(&w));
  Settle();
  EXPECT_EQ(StringField(w), "*XYZ*");
  Click(w.CopyBarcodeButton);
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(u"*XYZ*"))
      << QApplication::clipboard()->text().toStdString();
}

TEST_F(X11Test, BackBringsAMinimisedSelectionWindowBack) {
  TForm39& w = P->Form39;
  OpenWith(P->Auswahl.code39, "ABC");
  ASSERT_TRUE(WaitForActive(&w));
  Minimise(&P->Auswahl);
  ClickInto(&w);

  Click(w.Button1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !P->Auswahl.isMinimized(); }, 3000));
  EXPECT_TRUE(WaitForActive(&P->Auswahl));
}

// ---------------------------------------------------------------------------
// The re-encoding after an option change hides and shows the window: the
// window manager's activation must not drop the keyboard's focus frame.

TEST_F(X11Test, ArrowKeyBetweenVariantsKeepsTheFocusFrame) {
  TForm128& w = P->Form128;
  OpenWith(P->Auswahl.Code128, "ABC");
  ASSERT_TRUE(WaitForActive(&w));
  QTest::keyClick(w.Button1, Qt::Key_Tab);
  QTest::keyClick(w.Display, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w.c128b);
  ASSERT_TRUE(w.testAttribute(Qt::WA_KeyboardFocusChange));

  QTest::keyClick(w.c128b, Qt::Key_Right);
  ASSERT_TRUE(WaitForActive(&w));
  QTest::qWait(200);
  EXPECT_TRUE(w.c128c->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), w.c128c);
  EXPECT_TRUE(w.testAttribute(Qt::WA_KeyboardFocusChange)) << "focus frame not drawn";
}

// ---------------------------------------------------------------------------
// First placement: the window's outer frame centred on the screen, and
// nothing moves it afterwards.

TEST_F(X11Test, FirstOpeningsAreCentredAndStay) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  int openings = 0;
  std::vector<std::string> faults;
  auto check = [&](QWidget& w, const std::string& name, int round) {
    ++openings;
    // The frame is known once the window manager has framed the window.
    (void)QTest::qWaitFor([&] { return w.frameGeometry().size() != w.size(); }, 2000);
    QTest::qWait(150);
    const QRect frame = w.frameGeometry();
    const QPoint centred(screen.x() + std::max(0, (screen.width() - frame.width()) / 2),
                         screen.y() + std::max(0, (screen.height() - frame.height()) / 2));
    if (frame.topLeft() != centred || frame.size() == w.size())
      faults.push_back(name + " round " + std::to_string(round) + ": frame at " +
                       std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
                       std::to_string(frame.width()) + "x" + std::to_string(frame.height()) +
                       ", centred at " + std::to_string(centred.x()) + "," +
                       std::to_string(centred.y()));
  };
  for (int round = 0; round < 20; ++round) {
    if (round > 0) {
      P.reset();
      P = std::make_unique<TProgram>();
      P->Start();
      WaitForActive(&P->Auswahl);
    }
    check(P->Auswahl, "Auswahl", round);
    for (const TBarcodeWindowEntry& entry : kBarcodeWindows) {
      TBarcodeWindow& w = entry.Window(*P);
      Click(Opener(entry));
      check(w, entry.WindowName, round);
      Click(w.Button1);
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << openings << " first openings off:\n"
                              << [&] {
                                   std::string all;
                                   for (const std::string& f : faults) all += f + "\n";
                                   return all;
                                 }();
}

// The user drags a window as soon as it appears framed; nothing puts it back
// afterwards. The first window of each kind the program frames (the
// selection window, the first barcode window) may be placed again within a
// round trip of its framing, once its own frame is known: in the first round
// the move comes after a hand's reaction time, in the later ones at once.
TEST_F(X11Test, AMoveRightAfterTheFirstOpeningStays) {
  // At a fractional scale Qt's coordinates round the X server's pixels.
  const int slack = qFuzzyCompare(P->Auswahl.devicePixelRatioF(), 1.0) ? 0 : 1;
  auto moveAtOnce = [&](QWidget& w, int reaction) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.frameGeometry().size() != w.size(); }, 2000));
    QTest::qWait(reaction);
    const QPoint moved = w.frameGeometry().topLeft() + QPoint(-40, 30);
    MoveByWindowManager(&w, moved);
    QTest::qWait(400);
    const QPoint now = w.frameGeometry().topLeft();
    EXPECT_LE((now - moved).manhattanLength(), slack)
        << now.x() << "," << now.y() << " instead of " << moved.x() << "," << moved.y();
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int reaction = round == 0 ? 150 : 0;
    P.reset();
    P = std::make_unique<TProgram>();
    P->Start();
    moveAtOnce(P->Auswahl, reaction);
    for (const TBarcodeWindowEntry& entry : kBarcodeWindows) {
      SCOPED_TRACE(entry.WindowName);
      TBarcodeWindow& w = entry.Window(*P);
      Opener(entry)->click();
      moveAtOnce(w, reaction);
      Click(w.Button1);
    }
  }
}

// ---------------------------------------------------------------------------
// Every caption fits its control, and every control its window.

QString CaptionOf(const QWidget& control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return {};
}

TEST_F(X11Test, EveryCaptionFitsItsControlAndItsWindow) {
  std::vector<QWidget*> windows{&P->Auswahl};
  for (const TBarcodeWindowEntry& entry : kBarcodeWindows) windows.push_back(&entry.Window(*P));
  for (QWidget* window : windows) {
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QString caption = CaptionOf(*control);
      if (caption.isEmpty()) continue;
      SCOPED_TRACE((window->windowTitle() + u'.' + control->objectName()).toStdString() + " \"" +
                   caption.toStdString() + "\"");
      QString shown = caption;
      shown.remove(u'&');
      const int text = control->fontMetrics().horizontalAdvance(shown);
      if (qobject_cast<QPushButton*>(control)) {
        EXPECT_LE(text + 8, control->width());
      } else {
        EXPECT_LE(control->sizeHint().width(), control->width());
      }
      // The left margin of the windows' layouts is 8 pixels; the right one
      // is at least as wide.
      EXPECT_LE(control->geometry().right() + 1, window->width() - 8);
    }
  }
}

}  // namespace
