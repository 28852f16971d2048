# The game as a browser page: knapsack-knight.js/.wasm/.data beside the page's own files, all in site/.
set(_site ${CMAKE_BINARY_DIR}/site)
add_executable(knapsack-knight ${CMAKE_CURRENT_SOURCE_DIR}/web/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web/BrowserDriver.cpp)
target_include_directories(knapsack-knight PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/web)
target_link_libraries(knapsack-knight PRIVATE knapsack-knight-app web)
set_target_properties(knapsack-knight PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_site} SUFFIX ".js")

# The same asset pack as the desktop, the legal documents that ship with it (beside the assets, as in the
# source tree) and the fonts at the paths the renderer opens.
set(_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(_preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
             "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/docs/legal@/docs/legal")
foreach(_font IN LISTS _fonts)
  list(APPEND _preload "SHELL:--preload-file ${_font}@${_font}")
endforeach()
file(GLOB_RECURSE _asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET knapsack-knight APPEND PROPERTY LINK_DEPENDS ${_asset_files})

target_link_options(knapsack-knight PRIVATE
  ${_preload}
  -fexceptions
  -lidbfs.js
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=67108864"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:-s MIN_WEBGL_VERSION=1"
  "SHELL:-s MAX_WEBGL_VERSION=2"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','IDBFS','ENV','UTF8ToString','ccall','addRunDependency','removeRunDependency']"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_kk_last_trace','_kk_simulation_frames','_kk_player_setting','_kk_frame_stats','_kk_terms_button','_kk_world_to_screen']"
  "SHELL:--minify 0")

# The page: our own (Emscripten's page minifier is not part of every installation).
foreach(_page index.html page.js page.css)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/page/${_page} ${_site}/${_page} COPYONLY)
endforeach()
# The legal links open the shipped documents at their paths beside the page (see web/SystemUrlOpener.cpp).
file(GLOB _legal CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/legal/*)
foreach(_document IN LISTS _legal)
  get_filename_component(_name ${_document} NAME)
  configure_file(${_document} ${_site}/docs/legal/${_name} COPYONLY)
endforeach()
