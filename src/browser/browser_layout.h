#pragma once

#include <algorithm>

// Where the controls of frmBrowser stand, in twips, and the resize rule that
// fits the address box and the page view to the window.
namespace quillbay::browser::layout {

inline constexpr int ToolbarHeight = 540;
inline constexpr int AddressPanelTop = 540;
inline constexpr int AddressPanelHeight = 675;
inline constexpr int LabelLeft = 45;
inline constexpr int LabelTop = 60;
inline constexpr int LabelWidth = 3075;
inline constexpr int LabelHeight = 255;
inline constexpr int AddressDesignLeft = 45;
inline constexpr int AddressDesignTop = 300;
inline constexpr int AddressHeight = 315;
// At load the address box moves just under its label.
inline constexpr int AddressLeft = 50;
inline constexpr int AddressTop = LabelTop + LabelHeight + 15;
inline constexpr int ViewLeft = 50;
inline constexpr int ViewTop = 1215;
inline constexpr int Margin = 100;

struct Sizes {
    int addressWidth;
    int viewWidth;
    int viewHeight;

    friend constexpr bool operator==(const Sizes&, const Sizes&) = default;
};

// The sizes for a window whose inner area is innerWidth × innerHeight twips.
// A window too small for the rule gets zero, never a negative size.
constexpr Sizes sizesFor(int innerWidth, int innerHeight) {
    const int width = std::max(0, innerWidth - Margin);
    const int height = std::max(0, innerHeight - (AddressPanelTop + AddressPanelHeight) - Margin);
    return {width, width, height};
}

} // namespace quillbay::browser::layout
