# tovrin_add_test(NAME name SOURCES files... [LINKS targets...] [LABELS labels...]
#                 [DEFINITIONS definitions...] [TSAN_SUPPRESSIONS file]
#                 [WIDGETS | COLLATION | OWN_MAIN])
#
# One test program and its discovery: every test program links the support library
# and GoogleTest. WIDGETS adds the main that starts the window system on the offscreen
# platform (unless the environment names another); COLLATION the same main under
# en_US.UTF-8; OWN_MAIN leaves main to the sources; otherwise GoogleTest's main runs.
# Cases are named by their generators alone, so `ctest -R` can pick one.
function(tovrin_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "WIDGETS;COLLATION;OWN_MAIN" "NAME;TSAN_SUPPRESSIONS"
    "SOURCES;LINKS;LABELS;DEFINITIONS")
  if(test_UNPARSED_ARGUMENTS OR NOT test_NAME OR NOT test_SOURCES)
    message(FATAL_ERROR "tovrin_add_test: NAME and SOURCES are needed, not ${test_UNPARSED_ARGUMENTS}")
  endif()
  set(support ${CMAKE_SOURCE_DIR}/tests/support)
  if(test_WIDGETS)
    add_executable(${test_NAME} ${support}/WidgetTestMain.cpp ${test_SOURCES})
  elseif(test_COLLATION)
    add_executable(${test_NAME} ${support}/CollationTestMain.cpp ${test_SOURCES})
  else()
    add_executable(${test_NAME} ${test_SOURCES})
  endif()
  if(test_WIDGETS OR test_COLLATION)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_link_libraries(${test_NAME} PRIVATE test_support_widgets Qt6::Test GTest::gtest)
  elseif(test_OWN_MAIN)
    target_link_libraries(${test_NAME} PRIVATE test_support GTest::gtest)
  else()
    target_link_libraries(${test_NAME} PRIVATE test_support GTest::gtest_main)
  endif()
  target_link_libraries(${test_NAME} PRIVATE ${test_LINKS})
  if(test_DEFINITIONS)
    target_compile_definitions(${test_NAME} PRIVATE ${test_DEFINITIONS})
  endif()

  set(properties)
  if(test_LABELS)
    string(REPLACE ";" "\\;" labels "${test_LABELS}")
    list(APPEND properties LABELS "${labels}")
  endif()
  # Qt itself is not instrumented; the suppressions leave its internal accesses out.
  if(TOVRIN_TSAN AND test_TSAN_SUPPRESSIONS)
    list(APPEND properties ENVIRONMENT "TSAN_OPTIONS=suppressions=${test_TSAN_SUPPRESSIONS}")
  endif()
  if(properties)
    gtest_discover_tests(${test_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ${properties})
  else()
    gtest_discover_tests(${test_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
  endif()
endfunction()
