# kw_module(NAME [LIBS lib...])
# A module is every .cpp file under src/NAME, built as the static library kw_NAME.
set(KW_MODULE_TARGETS "" CACHE INTERNAL "")
set(KW_MODULE_LIBS "" CACHE INTERNAL "")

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

function(kw_finish_modules)
  add_library(kw_all INTERFACE)
  string(REPLACE ";" "," group "${KW_MODULE_TARGETS}")
  target_link_libraries(kw_all INTERFACE "$<LINK_GROUP:RESCAN,${group}>" ${KW_MODULE_LIBS} Threads::Threads)
  target_include_directories(kw_all INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  add_library(kw::all ALIAS kw_all)
endfunction()

# Seconds a test may run; the sanitizer build is several times slower.
if(KW_SANITIZE)
  set(KW_TEST_TIMEOUT 1800)
else()
  set(KW_TEST_TIMEOUT 600)
endif()

# kw_test(FILE) : one GoogleTest executable per test source, named after it.
function(kw_tests)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(t ${tests})
    get_filename_component(n ${t} NAME_WE)
    add_executable(${n} ${t})
    target_link_libraries(${n} PRIVATE kw::all GTest::gtest GTest::gtest_main)
    target_include_directories(${n} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${n} PRIVATE
      KW_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      KW_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
      KW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(${n} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${KW_TEST_TIMEOUT})
  endforeach()
endfunction()
