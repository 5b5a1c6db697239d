#include "no_control_box.h"

#include "x11_atoms.h"

#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdint>

namespace quillbay {
namespace {

// The Motif window-manager hints: flags, functions, decorations, input mode,
// status.
constexpr std::uint32_t HintsFunctions = 1U << 0;
constexpr std::uint32_t HintsDecorations = 1U << 1;
constexpr std::uint32_t FunctionResize = 1U << 1;
constexpr std::uint32_t FunctionMove = 1U << 2;
constexpr std::uint32_t DecorationBorder = 1U << 1;
constexpr std::uint32_t DecorationTitle = 1U << 3;

} // namespace

void askForNoControlBox(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t hintsAtom = internAtom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) {
        return;
    }
    // The functions are those Qt sends for these window flags.
    const std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations,
                                             FunctionMove | FunctionResize,
                                             DecorationBorder | DecorationTitle, 0, 0};
    // Set before the window is first shown, so the window manager frames it so.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), hintsAtom, hintsAtom, 32,
                        hints.size(), hints.data());
    xcb_flush(connection);
}

} // namespace quillbay
