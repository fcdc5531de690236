// The windows under a real X server with a window manager (openbox), for
// what the offscreen platform cannot show. tests/x11_session.sh provides the
// session; CTest runs each case of barfont_test_windows_x11 in a session of
// its own. A new case is a TEST_F(X11Test, ...) in a file of that
// executable that includes this header.
#pragma once

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/windows_fixture.h"

class X11Test : public WindowsTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != u"xcb")
      GTEST_SKIP() << "needs an X server with a window manager (tests/x11_session.sh)";
    WindowsTest::SetUp();
    ASSERT_TRUE(WaitForActive(&P->Auswahl));
  }

  static bool WaitForActive(QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 3000);
  }

  // Minimises as the title bar's button does: the window manager iconifies.
  static void Minimise(QWidget* w) {
    w->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->isMinimized(); }, 3000));
    Settle();
  }

  // A request to the window manager about `w`, as a pager sends it (EWMH).
  static void AskWindowManager(QWidget* w, const char* message, std::array<uint32_t, 5> data) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(message)), message), nullptr);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(w->winId());
    event.type = atom->atom;
    std::copy(data.begin(), data.end(), event.data.data32);
    free(atom);
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
  }

  // The user restores a window from the task bar: a pager's activation
  // request (source 2) to the window manager.
  static void RestoreFromTaskBar(QWidget* w) {
    AskWindowManager(w, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0});
  }

  // The user drags a window by its title bar: the window manager moves its
  // frame's corner to `frameCorner` (in Qt's coordinates).
  static void MoveByWindowManager(QWidget* w, QPoint frameCorner) {
    const qreal ratio = w->devicePixelRatioF();
    // north-west gravity, x and y given, source 2 (a pager)
    const uint32_t flags = 1u | (1u << 8) | (1u << 9) | (2u << 12);
    AskWindowManager(w, "_NET_MOVERESIZE_WINDOW",
                     {flags, static_cast<uint32_t>(qRound(frameCorner.x() * ratio)),
                      static_cast<uint32_t>(qRound(frameCorner.y() * ratio)), 0, 0});
  }

  // The user clicks into a window: the window manager activates it.
  static void ClickInto(QWidget* w) {
    RestoreFromTaskBar(w);
    ASSERT_TRUE(WaitForActive(w));
    Settle();
  }
};
