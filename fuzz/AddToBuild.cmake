# For builds that need the fuzz targets before the root project adds this folder itself:
#   cmake -DCMAKE_PROJECT_TOP_LEVEL_INCLUDES=<repo>/fuzz/AddToBuild.cmake -DKK_FUZZ=ON ...
# It is read at the root project() call and adds fuzz/ once the root has declared every library.
if(NOT KK_FUZZ_ADDED)
  set(KK_FUZZ_ADDED ON)
  cmake_language(DEFER CALL add_subdirectory ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/fuzz)
endif()
