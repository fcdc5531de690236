// The yardstick for the start-up benchmark: a minimal Qt 6 window with a few
// buttons, an entry field and a rich-text control, nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(357, 287);
  auto* entry = new QLineEdit(QStringLiteral("2222223"), &window);
  entry->setGeometry(64, 40, 209, 24);
  const char* captions[] = {"One", "Two", "Three", "Four", "Quit"};
  for (int i = 0; i < 5; ++i) {
    auto* button = new QPushButton(QString::fromLatin1(captions[i]), &window);
    button->setGeometry(8 + (i % 2) * 168, 104 + (i / 2) * 32, 161, 25);
  }
  auto* text = new QTextEdit(&window);
  text->setGeometry(8, 200, 329, 73);
  text->setPlainText(QStringLiteral("*2222223*"));
  window.show();
  return QApplication::exec();
}
