// How the program presents itself to the desktop around it.
#pragma once

class QGuiApplication;

// Names the program's desktop entry, which the Wayland compositor and the
// task bar use to find its name and icon, and loads Qt's own German
// translations, so that the texts Qt supplies (an entry field's context
// menu, the buttons of a message box) are German like the rest of the
// program. Without Debian's qt6-translations-l10n those texts stay English:
// it says so once on standard error and returns false.
bool UseDesktopConventions(QGuiApplication& app);
