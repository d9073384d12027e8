# The modules and their layers.  kw_layers(...) names the layers from the
# lowest; a layer of several modules is written "a|b".  A module may include
# and link every module of a lower layer and of its own layer, and the modules
# it is tied to with kw_tie (upward ties that belong to the design: the run
# settings, the error report, a component's build).  The layering test
# (tests/layering) checks every include of src/ against these rules.
set(KW_MODULE_TARGETS "" CACHE INTERNAL "")
set(KW_MODULE_LIBS "" CACHE INTERNAL "")

function(kw_layers)
  set(below "")
  set(all "")
  foreach(layer ${ARGN})
    string(REPLACE "|" ";" members "${layer}")
    foreach(m ${members})
      set(allowed ${below} ${members})
      list(REMOVE_ITEM allowed ${m})
      set(KW_ALLOWED_${m} ${allowed} CACHE INTERNAL "")
      list(APPEND all ${m})
    endforeach()
    list(APPEND below ${members})
  endforeach()
  set(KW_MODULES ${all} CACHE INTERNAL "")
endfunction()

# kw_tie(MODULE OTHER...): MODULE may use OTHER although OTHER is higher.
function(kw_tie module)
  set(KW_ALLOWED_${module} ${KW_ALLOWED_${module}} ${ARGN} CACHE INTERNAL "")
endfunction()

# kw_module(NAME [LIBS lib...])
# A module is every .cpp file under src/NAME, built as the static library
# kw_NAME.  The modules still link through kw::all (a link group).
function(kw_module name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/program/")
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(kw_${name} STATIC ${srcs})
  target_include_directories(kw_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(kw_${name} PUBLIC Threads::Threads Boost::boost ${ARG_LIBS})
  set(KW_MODULE_TARGETS ${KW_MODULE_TARGETS} kw_${name} CACHE INTERNAL "")
  set(KW_MODULE_LIBS ${KW_MODULE_LIBS} ${ARG_LIBS} CACHE INTERNAL "")
endfunction()

# kw::all: every module.  Also writes the rules the layering test reads.
function(kw_finish_modules)
  add_library(kw_all INTERFACE)
  string(REPLACE ";" "," group "${KW_MODULE_TARGETS}")
  target_link_libraries(kw_all INTERFACE "$<LINK_GROUP:RESCAN,${group}>" ${KW_MODULE_LIBS} Threads::Threads)
  target_include_directories(kw_all INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  add_library(kw::all ALIAS kw_all)
  set(rules "")
  foreach(m ${KW_MODULES})
    list(SORT KW_ALLOWED_${m})
    list(REMOVE_DUPLICATES KW_ALLOWED_${m})
    string(REPLACE ";" " " allowed "${KW_ALLOWED_${m}}")
    string(APPEND rules "${m}: ${allowed}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layering-rules.txt "${rules}")
endfunction()

# Seconds a test may run; the sanitizer build is several times slower.
if(KW_SANITIZE)
  set(KW_TEST_TIMEOUT 1800)
else()
  set(KW_TEST_TIMEOUT 600)
endif()

# kw_tests([LIBS lib...]): one GoogleTest executable per test source, named
# after it, linked to the modules and to the test-support library.
function(kw_tests)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set(module kw::all)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(t ${tests})
    get_filename_component(n ${t} NAME_WE)
    add_executable(${n} ${t})
    target_link_libraries(${n} PRIVATE ${module} ${ARG_LIBS} kw_test_support GTest::gtest GTest::gtest_main)
    target_include_directories(${n} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${n} PRIVATE
      KW_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      KW_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
      KW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(${n} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${KW_TEST_TIMEOUT})
  endforeach()
endfunction()
