#include "windows/program_window.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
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
    QFont f(QFontDatabase::hasFamily(face) ? face : QStringLiteral("Arial"));
    f.setPointSize(8);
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

void TProgramWindow::Open() {
  Interim = nullptr;
  show();
  // The offscreen platform has no stacking order and warns at every raise().
  if (QGuiApplication::platformName() != u"offscreen") raise();
  activateWindow();
  Activated();
}

void TProgramWindow::Activated() {
  // A queued activation of a window that has been hidden since is stale.
  if (Last == this || !isVisible()) return;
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
      w->activateWindow();
      w->Activated();
      return;
    }
  }
}

void TProgramWindow::PassOverLateActivation(TProgramWindow* interim) { Interim = interim; }

void TProgramWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    const bool late = Interim == this;
    Interim = nullptr;
    if (!late) Activated();
  }
  QWidget::changeEvent(event);
}

void TProgramWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && !Placed) {
    Centre();
    Placed = true;
    // The window manager's frame is known only once the window is mapped.
    CentrePending = true;
  }
  QWidget::showEvent(event);
}

bool TProgramWindow::event(QEvent* event) {
  // The first event that finds the frame known puts the window where the
  // centring with the frame's size says.
  if (CentrePending && frameGeometry().size() != size()) {
    CentrePending = false;
    Centre();
  }
  return QWidget::event(event);
}

void TProgramWindow::hideEvent(QHideEvent* event) {
  CentrePending = false;
  QWidget::hideEvent(event);
}

// left = (screen width - window width) / 2, top likewise, never below 0;
// the window's outer size, frame included.
void TProgramWindow::Centre() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QSize outer = frameGeometry().size();
  move(screen.x() + std::max(0, (screen.width() - outer.width()) / 2),
       screen.y() + std::max(0, (screen.height() - outer.height()) / 2));
}
