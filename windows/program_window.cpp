#include "windows/program_window.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <optional>
#include <vector>

#include "windows/barfont.xpm"

namespace {

// The program's windows, the most recently active first.
std::vector<TProgramWindow*>& Recency() {
  static std::vector<TProgramWindow*> windows;
  return windows;
}

TProgramWindow* Last = nullptr;

// A window whose next activation report is a late one (PassOverLateActivation).
TProgramWindow* Interim = nullptr;

// The window manager's frame around a program window, once one has been
// framed: the windows of the program have the same title bar and border,
// but a window manager may give a window of fixed size a different border
// (no resize handle) from one that can be resized.
std::optional<QMargins> FixedFrame;
std::optional<QMargins> ResizableFrame;

std::optional<QMargins>& KnownFrame(const QWidget& w) {
  return w.minimumSize() == w.maximumSize() ? FixedFrame : ResizableFrame;
}

// The best guess for a window not yet framed: the frame of its kind, else
// that of the other kind, else none.
QMargins ExpectedFrame(const QWidget& w) {
  const std::optional<QMargins>& own = KnownFrame(w);
  if (own) return *own;
  return (&own == &FixedFrame ? ResizableFrame : FixedFrame).value_or(QMargins());
}

std::optional<QMargins> FrameOf(const QWidget& w) {
  const QRect outer = w.frameGeometry();
  if (outer.size() == w.size()) return std::nullopt;
  const QRect inner = w.geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

const QIcon& ProgramIcon() {
  static const QIcon icon{QPixmap(barfont_xpm)};
  return icon;
}

}  // namespace

TProgramWindow::TProgramWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  Recency().push_back(this);
}

TProgramWindow::~TProgramWindow() {
  std::erase(Recency(), this);
  if (Last == this) Last = nullptr;
  if (Interim == this) Interim = nullptr;
}

QFont TProgramWindow::WindowFont() {
  static const QFont font = [] {
    const QString face = QStringLiteral("MS Sans Serif");
    const bool original = QFontDatabase::hasFamily(face);
    QFont f(original ? face : QStringLiteral("Arial"));
    f.setPixelSize(original ? 11 : 10);
    return f;
  }();
  return font;
}

void WidenToText(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls)
    control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
}

void SetTabOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

TProgramWindow* TProgramWindow::LastActive() { return Last; }

void TProgramWindow::Restore() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
}

void TProgramWindow::Open() {
  Interim = nullptr;
  Restore();
  Place();
  show();
  // The offscreen platform has no stacking order and warns at every raise().
  if (QGuiApplication::platformName() != u"offscreen") raise();
  activateWindow();
  Activated();
}

void TProgramWindow::Activated() {
  // A queued activation of a window that has been hidden since is stale; a
  // minimised window is not active, whatever the platform reports.
  if (Last == this || !isVisible() || isMinimized()) return;
  Last = this;
  auto& windows = Recency();
  const auto self = std::find(windows.begin(), windows.end(), this);
  std::rotate(windows.begin(), self, self + 1);
  FormActivate();
}

void TProgramWindow::ActivateNext() {
  if (Last != this) return;
  Interim = nullptr;
  for (TProgramWindow* w : Recency()) {
    if (w != this && w->isVisible()) {
      w->Restore();
      w->activateWindow();
      w->Activated();
      return;
    }
  }
}

void TProgramWindow::PassOverLateActivation(TProgramWindow* interim) { Interim = interim; }

void TProgramWindow::changeEvent(QEvent* event) {
  // A minimised window encodes when it becomes active again.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && Last == this) Last = nullptr;
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    const bool late = Interim == this;
    Interim = nullptr;
    if (!late) Activated();
  }
  QWidget::changeEvent(event);
}

// Placed once, before the native window exists, so that the window manager
// maps it where it says, with the frame of a window of its kind framed
// before. The first window of a kind waits for its own frame and is placed
// again once the window manager has framed it, unless it has been moved
// meanwhile.
void TProgramWindow::Place() {
  if (Placed) return;
  Placed = true;
  Centre(ExpectedFrame(*this));
  CentrePending = !KnownFrame(*this);
  PlacedAt = geometry().topLeft();
}

void TProgramWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) Place();
  QWidget::showEvent(event);
}

bool TProgramWindow::event(QEvent* event) {
  if (CentrePending) {
    if (const std::optional<QMargins> frame = FrameOf(*this)) {
      CentrePending = false;
      const QMargins expected = ExpectedFrame(*this);
      KnownFrame(*this) = frame;
      if (geometry().topLeft() == PlacedAt && *frame != expected) Centre(*frame);
    }
  }
  return QWidget::event(event);
}

void TProgramWindow::hideEvent(QHideEvent* event) {
  CentrePending = false;
  QWidget::hideEvent(event);
}

// left = (screen width - window width) / 2, top likewise, never below 0;
// the window's outer size, frame included. The client area is placed, not
// the frame: a frame position would be translated by the platform with the
// frame it knows at that moment, which may not be the final one yet.
void TProgramWindow::Centre(const QMargins& frame) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QSize outer = size().grownBy(frame);
  const QPoint corner(screen.x() + std::max(0, (screen.width() - outer.width()) / 2),
                      screen.y() + std::max(0, (screen.height() - outer.height()) / 2));
  setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}
