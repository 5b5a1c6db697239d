#pragma once

#include "browser_addresses.h"
#include "browser_protocol.h"

#include <array>

// The pages of the Help menu's links and of the toolbar, where the build put
// them: the browser opens them, and the game hands them to the desktop's
// browser when its own is not installed.
namespace quillbay::browser::pages {

struct Page {
    const char* address;
    const char* testPath; // the page's path under a test server (servePagesFrom)
};

struct ViewPage {
    protocol::View view;
    Page page;
};

inline constexpr std::array<ViewPage, 4> ViewPages{{
    {protocol::View::DunmoreStore, {addresses::DunmoreStore, "dunmore-store.html"}},
    {protocol::View::Tarnwick, {addresses::Tarnwick, "tarnwick.html"}},
    {protocol::View::Velmora, {addresses::Velmora, "velmora.html"}},
    {protocol::View::TarnwickGroup, {addresses::TarnwickGroup, "tarnwick-group.html"}},
}};
inline constexpr Page Home{addresses::Home, "home.html"};
inline constexpr Page Search{addresses::Search, "search.html"};

// The page of a Help-menu link, or nullptr for a number that names no View.
constexpr const Page* pageOf(protocol::View view) {
    for (const ViewPage& viewPage : ViewPages) {
        if (viewPage.view == view) {
            return &viewPage.page;
        }
    }
    return nullptr;
}

} // namespace quillbay::browser::pages
