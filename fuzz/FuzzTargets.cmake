# The fuzz targets and the libraries their readers live in. Each target is <name>.cpp here, with its seed
# corpus in corpus/<name>/. Used by fuzz/CMakeLists.txt (libFuzzer builds) and by tests/reliability (the
# corpus replays the test command runs).
set(KK_FUZZ_TARGETS
    GameplayConfigFuzz
    TemplateFuzz
    CatalogFuzz
    PendingQueueFuzz
    ProgressionEventsFuzz
    UserDataFuzz
    BestScoreFuzz
    InputScriptFuzz
    AttributionFuzz)
set(KK_FUZZ_DEPS_GameplayConfigFuzz Feature.Core)
set(KK_FUZZ_DEPS_TemplateFuzz Feature.Main UserConsentModule)
set(KK_FUZZ_DEPS_CatalogFuzz engine)
set(KK_FUZZ_DEPS_PendingQueueFuzz AnalyticsModule)
set(KK_FUZZ_DEPS_ProgressionEventsFuzz AnalyticsModule)
set(KK_FUZZ_DEPS_UserDataFuzz AnalyticsModule UserConsentModule)
set(KK_FUZZ_DEPS_BestScoreFuzz Common)
set(KK_FUZZ_DEPS_InputScriptFuzz engine)
set(KK_FUZZ_SOURCES_InputScriptFuzz ${CMAKE_SOURCE_DIR}/app/InputScript.cpp)  # the program's own reader
set(KK_FUZZ_INCLUDES_InputScriptFuzz ${CMAKE_SOURCE_DIR}/app)
set(KK_FUZZ_DEPS_AttributionFuzz engine)

# kk_fuzz_reader(TARGET NAME): compiles the reader entry of fuzz target NAME into TARGET.
function(kk_fuzz_reader target name)
  target_sources(${target} PRIVATE ${KK_FUZZ_DIR}/${name}.cpp ${KK_FUZZ_SOURCES_${name}})
  target_include_directories(${target} PRIVATE ${KK_FUZZ_DIR} ${KK_FUZZ_INCLUDES_${name}})
  target_compile_definitions(${target} PRIVATE KK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${KK_FUZZ_DEPS_${name}})
endfunction()
set(KK_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
