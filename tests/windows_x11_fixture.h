// The windows under a real X server with a window manager (openbox), for
// what the offscreen platform cannot show. tests/x11_session.sh provides the
// session; CTest runs each case of barfont_test_windows_x11 in a session of
// its own. A new case is a TEST_F(X11Test, ...) in a file of that
// executable that includes this header.
#pragma once

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QScreen>
#include <cstdlib>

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

  // The user restores a window from the task bar: a pager's activation
  // request (_NET_ACTIVE_WINDOW, source 2) to the window manager.
  static void RestoreFromTaskBar(QWidget* w) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(w->winId());
    event.type = atom->atom;
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    free(atom);
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
  }

  // What the X server shows of a widget, at the screen's pixels: the
  // window manager's stacking and the desktop's scaling included.
  static QImage GrabFromScreen(const QWidget& widget) {
    const QPoint corner = widget.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, corner.x(), corner.y(), widget.width(), widget.height())
        .toImage();
  }

  // The user clicks into a window: the window manager activates it.
  static void ClickInto(QWidget* w) {
    RestoreFromTaskBar(w);
    ASSERT_TRUE(WaitForActive(w));
    Settle();
  }
};
