# The tests run under GoogleTest, not under Qt Test's runner: a failed
# QVERIFY, QCOMPARE or QTRY_* there is written nowhere and fails nothing, so
# a test holding one asserts nothing. They wait with QTest::qWaitFor or
# zidtest::pumpUntil and check with EXPECT_* / ASSERT_* instead.
#
#   cmake -DTESTS_DIR=<path to tests> -P CheckQtTestChecks.cmake
cmake_policy(VERSION 3.20)
if(NOT TESTS_DIR OR NOT IS_DIRECTORY "${TESTS_DIR}")
  message(FATAL_ERROR "TESTS_DIR must name the tests folder")
endif()
file(GLOB_RECURSE files "${TESTS_DIR}/*.h" "${TESTS_DIR}/*.cpp")
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "(QVERIFY|QCOMPARE|QTRY_[A-Z_]+|QFAIL|QEXPECT_FAIL)[ ]*\\(")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(REPLACE ";" "," line "${line}")
    list(APPEND faults "${file}: ${line}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Qt Test checks that fail nothing under GoogleTest:\n${text}")
endif()
