# The board solver, web page and download windows: their controls, texts and board picture.
add_executable(secondary_windows_tests ${CMAKE_CURRENT_LIST_DIR}/SecondaryWindowsTest.cpp)
target_link_libraries(secondary_windows_tests PRIVATE motrane_app Qt6::Test)
add_test(NAME secondary_windows_tests COMMAND secondary_windows_tests)
set_tests_properties(secondary_windows_tests PROPERTIES
  ENVIRONMENT QT_QPA_PLATFORM=offscreen
  LABELS gui)
