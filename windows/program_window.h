// What the five windows share: the title bar, the icon, the first position
// centred on the primary screen, and the program's own record of which of
// its windows was active last.
//
// The activation handler runs only when the activation passes into a window
// from another window of the program. Coming back from another application
// straight into the window that was active, or the return of the activation
// after a message box, reaches the same window that was active last and runs
// nothing. The program hands the activation on itself when one of its
// windows hides, instead of leaving the choice to the window manager.
#pragma once

#include <QFont>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>
#include <type_traits>

class TProgramWindow : public QWidget {
 public:
  TProgramWindow();
  ~TProgramWindow() override;
  TProgramWindow(const TProgramWindow&) = delete;
  TProgramWindow& operator=(const TProgramWindow&) = delete;

  // Shows the window (centred on the primary screen the first time, where it
  // was last afterwards), restores it if it is minimised, brings it to the
  // front and activates it; its activation handler has run when this returns.
  void Open();

  // The window of the program that was active last; nullptr before any.
  static TProgramWindow* LastActive();

  // The font of every window: "MS Sans Serif" at 11 pixels, its size at
  // 8 points and 96 dpi. Where that face is missing, "Arial" (a
  // metric-compatible face through fontconfig) at 10 pixels stands in: at
  // 11 pixels it runs up to 3 % wider than the face the fixed layouts were
  // measured with, the default sans face about 15 %, and either would cut
  // the labels' texts off. The sizes are in pixels, as the layouts are, so
  // that the texts fit at every resolution.
  static QFont WindowFont();

 protected:
  // The activation handler (OnActivate).
  virtual void FormActivate() = 0;

  // Passes the activation to the most recently active visible window of the
  // program other than this one, if this window holds it; a minimised one
  // is restored.
  void ActivateNext();

  // The platform reports an activation after the event that asked for it.
  // A window that held the activation only for a moment (while another hid
  // and showed itself again) would get the report after the activation has
  // moved on, and would take it back: its next report is passed over, and
  // a report of any other window ends the wait for it.
  static void PassOverLateActivation(TProgramWindow* interim);

  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Activated();
  void Restore();
  void Place();
  void Centre(const QMargins& frame);

  bool Placed = false;
  bool CentrePending = false;
  QPoint PlacedAt;
};

// A control with a caption (label, button, check box, radio button) at its
// laid-out place under its name. Buttons click on Enter while they have the
// focus, as in the window's native toolkit. Labels and check boxes are widened
// to their text by WidenToText once the window's fonts are set.
template <class TControl>
TControl* MakeControl(const QString& caption, const QRect& geometry, const char* name,
                      QWidget* window) {
  auto* control = new TControl(caption, window);
  control->setObjectName(QLatin1StringView(name));
  control->setGeometry(geometry);
  if constexpr (std::is_base_of_v<QPushButton, TControl>) control->setAutoDefault(true);
  return control;
}

// Labels and check boxes size themselves to their text: each control gets at
// least the width its text needs in the face that the machine has.
void WidenToText(std::initializer_list<QWidget*> controls);

// The tab order of a window's controls, first to last.
void SetTabOrder(std::initializer_list<QWidget*> controls);
