// The program's five windows on the offscreen platform, driven like a user:
// clicks and keys through Qt Test, and window activation as the platform
// delivers it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "windows/barcode_fonts.h"
#include "windows/program.h"
#include "windows/qt_cp1252.h"

// A barcode string or entry from its codes.
inline std::string Codes(std::initializer_list<int> codes) {
  std::string bytes;
  for (int c : codes) bytes.push_back(static_cast<char>(c));
  return bytes;
}

// One line of a display: its text in Windows-1252, face and point size.
struct TShownLine {
  std::string Text;
  QString Face;
  double PointSize = 0;
  bool Centred = false;
};

inline std::vector<TShownLine> ShownLines(const QTextEdit& display) {
  std::vector<TShownLine> lines;
  const QTextDocument& doc = *display.document();
  if (doc.isEmpty()) return lines;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    QTextCharFormat format = block.charFormat();
    if (auto it = block.begin(); !it.atEnd()) format = it.fragment().charFormat();
    const QStringList faces = format.fontFamilies().toStringList();
    lines.push_back({ToCp1252(block.text()).value_or("<not Windows-1252>"),
                     faces.isEmpty() ? QString() : faces.front(),
                     format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0,
                     (block.blockFormat().alignment() & Qt::AlignHCenter) != 0});
  }
  return lines;
}

// Types `text` into `widget` one character at a time, as key presses that
// carry the character (a keyboard layout that has it).
inline void TypeText(QWidget* widget, const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString ch = text.mid(i, n);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
    i += n;
  }
}

// Tabs into `input`, its text selected, and types `text` over it.
inline void TypeOver(QLineEdit* input, const QString& text) {
  input->setFocus(Qt::TabFocusReason);
  input->selectAll();
  QTest::keyClick(input, Qt::Key_Delete);
  TypeText(input, text);
}

// Types each of `fields` (UTF-8) over its input in turn; the inputs beyond
// them are cleared.
inline void TypeOverFields(const std::vector<QLineEdit*>& inputs,
                           const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < inputs.size(); ++i)
    TypeOver(inputs[i], i < fields.size() ? QString::fromStdString(fields[i]) : QString());
}

struct TErrorBox {
  QWidget* Parent;
  QString Caption;
  QString Text;
};

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const int loaded = LoadBarcodeFonts() + LoadMatrixFonts();
    (void)loaded;
    SavedBox = TBarcodeWindow::ShowErrorBox;
    // The box takes the activation while it is open, as a modal box does.
    TBarcodeWindow::ShowErrorBox = [this](QWidget* parent, const QString& caption,
                                          const QString& text) {
      Boxes.push_back({parent, caption, text});
      QApplication::setActiveWindow(nullptr);
    };
    SavedBeep = TAuswahl::Beep;
    TAuswahl::Beep = [this] { ++Beeps; };
    P = std::make_unique<TProgram>();
    P->Start();
    Settle();
  }

  void TearDown() override {
    P.reset();
    TBarcodeWindow::ShowErrorBox = SavedBox;
    TAuswahl::Beep = SavedBeep;
    Settle();
  }

  // Offscreen, activation arrives with the next events; through a window
  // manager it takes a round trip or two.
  static void Settle() {
    if (QGuiApplication::platformName() == u"offscreen") {
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    } else {
      QTest::qWait(60);
    }
  }

  void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  // The user clicks into a window of the program (or comes back from
  // another application into it).
  static void ActivateFromUser(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    Settle();
  }

  // The user leaves the program for another application.
  static void LeaveProgram() {
    QApplication::setActiveWindow(nullptr);
    Settle();
  }

  void SetEntry(const std::string& entry) { P->Auswahl.SetEntryText(entry); }
  std::string Entry() const { return P->Auswahl.EntryText(); }

  // Opens a barcode window with its button in the selection window.
  void OpenWith(QAbstractButton* button, const std::string& entry) {
    ActivateFromUser(&P->Auswahl);
    SetEntry(entry);
    Click(button);
  }

  // The selection window's button that opens a barcode window.
  QPushButton* Opener(const TBarcodeWindowEntry& w) const { return P->Auswahl.*w.Button; }

  static std::string StringField(const TBarcodeWindow& w) {
    return ToCp1252(w.Edit1->text()).value_or("<not Windows-1252>");
  }

  std::unique_ptr<TProgram> P;
  std::vector<TErrorBox> Boxes;
  int Beeps = 0;  // refused input in the entry field

 private:
  std::function<void(QWidget*, const QString&, const QString&)> SavedBox;
  std::function<void()> SavedBeep;
};
