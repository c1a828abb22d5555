# Configures the sanitized build in a folder of its own and builds what compiles differently
# there: the widget SDK's hand-named descriptor and the plug-in bundles built against it.
foreach(var SOURCE_DIR BINARY_DIR GENERATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
set(launcher "")
if(LAUNCHER)
  set(launcher "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}" "-DCMAKE_C_COMPILER_LAUNCHER=${LAUNCHER}")
endif()
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAROMINT_SANITIZE=ON -DVAROMINT_BUILD_TESTS=ON
    -DVAROMINT_BUILD_BENCHMARKS=OFF -DVAROMINT_WERROR=ON ${launcher}
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the sanitized build does not configure")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY_DIR}" --target VaroMintWidgetSDK varomint_widget_bundles
  RESULT_VARIABLE built)
file(REMOVE_RECURSE "${BINARY_DIR}")
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the sanitized build of the widget SDK fails")
endif()
