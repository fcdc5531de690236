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

#include <QWidget>

class TProgramWindow : public QWidget {
 public:
  TProgramWindow();
  ~TProgramWindow() override;
  TProgramWindow(const TProgramWindow&) = delete;
  TProgramWindow& operator=(const TProgramWindow&) = delete;

  // Shows the window (centred on the primary screen the first time, where it
  // was last afterwards), brings it to the front and activates it; its
  // activation handler has run when this returns.
  void Open();

  // The window of the program that was active last; nullptr before any.
  static TProgramWindow* LastActive();

 protected:
  // The activation handler (OnActivate).
  virtual void FormActivate() = 0;

  // Passes the activation to the most recently active visible window of the
  // program other than this one, if this window holds it.
  void ActivateNext();

  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Activated();
  void Centre();

  bool Placed = false;
  bool CentrePending = false;
};
