# The modules and their layers.  kw_layers(...) names the layers from the
# lowest; a layer of several modules is written "a|b".  A module may depend on
# (include and link) every module of a lower layer and of its own layer, and
# the modules it is tied to with kw_tie (upward ties that belong to the design:
# the run settings, the error report, a component's build).  Each module
# declares the modules it depends on (kw_module DEPENDS); the layering test
# (tests/layering) checks every include of src/ against these declarations.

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

# kw_included_modules(OUT FILE...): the modules whose headers the files
# include ("module/Header.h"), following the includes of test headers (files
# under tests/, by a path relative to the including file or to tests/).
function(kw_included_modules out)
  set(queue ${ARGN})
  set(seen "")
  set(found "")
  while(queue)
    list(POP_FRONT queue f)
    if(f IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${f})
    get_filename_component(here ${f} DIRECTORY)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(l ${lines})
      if(NOT l MATCHES "include[ \t]+\"([^\"]+)\"")
        continue()
      endif()
      set(inc ${CMAKE_MATCH_1})
      set(module "")
      if(inc MATCHES "^([A-Za-z0-9_]+)/")
        set(module ${CMAKE_MATCH_1})
      endif()
      if(module AND EXISTS ${CMAKE_SOURCE_DIR}/src/${inc} AND EXISTS ${CMAKE_SOURCE_DIR}/src/${module}/CMakeLists.txt)
        list(APPEND found ${module})
      elseif(EXISTS ${here}/${inc} AND NOT IS_DIRECTORY ${here}/${inc})
        get_filename_component(next ${here}/${inc} REALPATH)
        list(APPEND queue ${next})
      elseif(EXISTS ${CMAKE_SOURCE_DIR}/tests/${inc} AND NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/${inc})
        get_filename_component(next ${CMAKE_SOURCE_DIR}/tests/${inc} REALPATH)
        list(APPEND queue ${next})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# kw_module(NAME [DEPENDS module...] [LIBS lib...])
# A module is every .cpp file under src/NAME, built as the static library
# kw_NAME that links the modules it depends on.  DEPENDS names every module
# whose headers NAME includes; each must be allowed by the layers or a tie.
# The layering test checks the includes against these declarations (a new
# include of an allowed module is linked at once, so the build works while
# the test asks for the declaration).
function(kw_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  foreach(d ${ARG_DEPENDS})
    if(NOT d IN_LIST KW_ALLOWED_${name})
      message(FATAL_ERROR "module ${name} may not depend on ${d}: it is in a higher layer and not tied to it")
    endif()
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/program/")
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(kw_${name} STATIC ${srcs})
  target_include_directories(kw_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  file(GLOB_RECURSE own CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  kw_included_modules(included ${own})
  set(linked ${ARG_DEPENDS})
  foreach(m ${included})
    if(m IN_LIST KW_ALLOWED_${name})
      list(APPEND linked ${m})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES linked)
  list(TRANSFORM linked PREPEND kw_ OUTPUT_VARIABLE deps)
  target_link_libraries(kw_${name} PUBLIC ${deps} Threads::Threads Boost::boost ${ARG_LIBS})
  # The ties make a few cycles among the libraries; the linker then needs to
  # see them more than once.
  set_target_properties(kw_${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
  add_library(kw::${name} ALIAS kw_${name})
  set(KW_DEPENDS_${name} ${ARG_DEPENDS} CACHE INTERNAL "")
endfunction()

# kw::all: every module, for the program and the tools that use the whole
# tree.  Also writes the declared dependencies that the layering test reads.
function(kw_finish_modules)
  add_library(kw_all INTERFACE)
  list(TRANSFORM KW_MODULES PREPEND kw_ OUTPUT_VARIABLE every)
  target_link_libraries(kw_all INTERFACE ${every})
  add_library(kw::all ALIAS kw_all)
  set(rules "")
  foreach(m ${KW_MODULES})
    set(declared ${KW_DEPENDS_${m}})
    list(SORT declared)
    list(REMOVE_DUPLICATES declared)
    string(REPLACE ";" " " declared "${declared}")
    string(APPEND rules "${m}: ${declared}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layering-rules.txt "${rules}")
endfunction()

# Seconds a test may run; the sanitizer build is several times slower.
if(KW_SANITIZE)
  set(KW_TEST_TIMEOUT 1800)
else()
  set(KW_TEST_TIMEOUT 600)
endif()

# The compile settings every test program shares, so that all of them can use
# one precompiled GoogleTest header (kw_test_pch in tests/CMakeLists.txt).
# Test code is built with -Og: it compiles in about half the time of -O2, and
# the modules under test keep the build's own optimisation.  Its debugging
# information is line tables only (-g1): a quarter less compile time and a
# third of the object size, and failures still point at their lines.
function(kw_test_compile_settings target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    KW_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    KW_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
    KW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>
                                           $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()

# kw_tests([PREFIX text] [MODULES module...] [LIBS lib...]): one GoogleTest executable per
# test source, named after it, linked to the test-support library, to the
# modules the test includes (directly or through the test headers it
# includes) and to MODULES; each module brings the modules it depends on.
function(kw_tests)
  cmake_parse_arguments(ARG "" "PREFIX" "MODULES;LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(t ${tests})
    get_filename_component(n ${t} NAME_WE)
    add_executable(${n} ${t})
    kw_included_modules(used ${t})
    list(APPEND used ${ARG_MODULES})
    list(REMOVE_DUPLICATES used)
    list(TRANSFORM used PREPEND kw_ OUTPUT_VARIABLE module)
    target_link_libraries(${n} PRIVATE ${module} ${ARG_LIBS} kw_test_support GTest::gtest GTest::gtest_main)
    kw_test_compile_settings(${n})
    target_precompile_headers(${n} REUSE_FROM kw_test_pch)
    # PREFIX goes before every test name (ctest -R selects a module's tests).
    # A program with long tests carries their cost (KW_TEST_COST_<program>,
    # tests/CMakeLists.txt) so that ctest starts them first.
    # A program whose tests take minutes on a busy machine has a time limit
    # of its own (KW_TEST_TIMEOUT_<program>, tests/CMakeLists.txt).
    set(props TIMEOUT ${KW_TEST_TIMEOUT})
    if(DEFINED KW_TEST_TIMEOUT_${n} AND KW_TEST_TIMEOUT_${n} GREATER KW_TEST_TIMEOUT)
      set(props TIMEOUT ${KW_TEST_TIMEOUT_${n}})
    endif()
    if(DEFINED KW_TEST_COST_${n})
      list(APPEND props COST ${KW_TEST_COST_${n}})
    endif()
    # One whose tests keep more than one processor busy counts as that many
    # of ctest's jobs (KW_TEST_PROCESSORS_<program>).
    if(DEFINED KW_TEST_PROCESSORS_${n})
      list(APPEND props PROCESSORS ${KW_TEST_PROCESSORS_${n}})
    endif()
    gtest_discover_tests(${n} TEST_PREFIX "${ARG_PREFIX}" DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
  endforeach()
endfunction()
