# Test programs: the shared main and printers, and a build tuned for building fast. Test code
# is compiled without optimisation or debug information in the release build (the code under
# test keeps both), and a program of several files parses the heavy headers once.
include(GoogleTest)

set(TALLYMAT_TEST_HEADERS
  <gtest/gtest.h>
  <QtCore/QObject>
  <QtCore/QString>
  <QtCore/QTimer>
  <QtGui/QKeyEvent>
  <QtWidgets/QApplication>
  <QtWidgets/QLabel>
  <QtWidgets/QWidget>
  <QtTest/QSignalSpy>
  <QtTest/QTest>
)

function(tallymat_test_executable target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE tallymat_testmain)
  target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo,Release>:-O0;-g0>")
  list(LENGTH ARGN files)
  if(files GREATER 3)
    target_precompile_headers(${target} PRIVATE ${TALLYMAT_TEST_HEADERS})
  endif()
  tallymat_batch_compile(${target})
endfunction()
