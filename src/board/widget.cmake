# The board widget and the QTimer driver: the Qt side of the game core. Kept
# apart from quillbay_core so the core itself never sees a Qt header.
add_library(quillbay_board_widget STATIC
  ${CMAKE_CURRENT_LIST_DIR}/board_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/click_area.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_timer_driver.cpp
)
target_include_directories(quillbay_board_widget PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quillbay_board_widget PUBLIC quillbay_core quillbay_shell Qt6::Widgets)
