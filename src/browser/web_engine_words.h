#pragma once

#include <QtGlobal>

namespace quillbay::browser {

// The words of the web engine's menu over a page (Back, Reload, Save page, a
// link's and an image's items), in the context the web engine asks for them.
// The system's web-engine catalogues lack them for some of the game's
// languages (none in French, older words in Spanish), so the game's own
// catalogue carries them in every language it speaks.
inline constexpr const char* PageMenuContext = "RenderViewContextMenuQt";

inline constexpr const char* PageMenuWords[] = {
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Back"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Forward"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Reload"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Save page"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "View page source"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Cut"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Copy"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Paste"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Paste and match style"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Undo"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Redo"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Select all"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Open link in new window"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Open link in new tab"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Copy link address"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Save link"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Copy image"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Copy image address"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Save image"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Copy media address"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Show controls"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Loop"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Save media"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Exit full screen"),
    QT_TRANSLATE_NOOP("RenderViewContextMenuQt", "Inspect"),
};

// The game's words, Qt's and the web engine's own in the player's language.
// Call once the application exists.
void installBrowserTranslations();

} // namespace quillbay::browser
