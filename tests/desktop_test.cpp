// The program on the desktop: the entry that names it, and Qt's own texts
// in German, seen in the entry field's context menu.
#include "desktop/desktop.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

#include "windows/program.h"

namespace {

class DesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(UseDesktopConventions(*qobject_cast<QGuiApplication*>(qApp)));
  }
};

TEST_F(DesktopTest, DesktopFileNameIsTheInstalledEntry) {
  const QFileInfo entry(QStringLiteral(BARFONT_DESKTOP_FILE));
  ASSERT_TRUE(entry.exists()) << BARFONT_DESKTOP_FILE;
  EXPECT_EQ(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), entry.fileName());
}

TEST_F(DesktopTest, EntryFieldContextMenuIsGerman) {
  TProgram program;
  program.Start();
  QLineEdit* entry = program.Auswahl.BcTxt;
  const QPoint at = entry->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, entry->mapToGlobal(at));
  QCoreApplication::sendEvent(entry, &event);

  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no context menu";
  // "Einf&ügen\tStrg+V": the caption with its access key, then the shortcut
  QStringList captions, shortcuts;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    const QStringList parts = action->text().split(u'\t');
    captions << QString(parts.front()).remove(u'&');
    if (parts.size() > 1) shortcuts << parts.back();
  }
  menu->close();
  EXPECT_TRUE(captions.contains(QStringLiteral("Einfügen"))) << captions.join(u'|').toStdString();
  EXPECT_TRUE(captions.contains(QStringLiteral("Alles auswählen")))
      << captions.join(u'|').toStdString();
  EXPECT_FALSE(captions.contains(QStringLiteral("Paste"))) << captions.join(u'|').toStdString();
  EXPECT_TRUE(shortcuts.contains(QStringLiteral("Strg+V"))) << shortcuts.join(u'|').toStdString();
}

}  // namespace
