# The board solver window and the widgets it is made of.
# Compiled into the program and into the window tests; they need motrane_texts,
# motrane_online (the look-up icon), motrane_lexicon and Qt6::Widgets.
set(MOTRANE_SECONDARY_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Motrane_Soluce.h
  ${CMAKE_CURRENT_LIST_DIR}/Motrane_Soluce.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardPicture.h
  ${CMAKE_CURRENT_LIST_DIR}/BoardPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DirectionArrow.h
  ${CMAKE_CURRENT_LIST_DIR}/DirectionArrow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackPicture.h
  ${CMAKE_CURRENT_LIST_DIR}/RackPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackTile.h
  ${CMAKE_CURRENT_LIST_DIR}/RackTile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpDown.h
  ${CMAKE_CURRENT_LIST_DIR}/UpDown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpperCaseValidator.h
  ${CMAKE_CURRENT_LIST_DIR}/UpperCaseValidator.cpp)
