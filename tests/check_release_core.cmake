cmake_minimum_required(VERSION 3.25)
# A user's Release build with warnings as errors, configured in a directory of its own: the core's
# libraries must build there as well, since the optimiser at -O3 warns of things the test build's
# -O2 never sees. ROOT, WORKDIR, GENERATOR, CXX and, when one is used, LAUNCHER come from the test.
set(configure ${CMAKE_COMMAND} -S ${ROOT} -B ${WORKDIR} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
  -DTOLVANE_WERROR=ON -DTOLVANE_BUILD_GUI=OFF -DTOLVANE_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER=${CXX})
if(LAUNCHER)
  list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
execute_process(COMMAND ${configure} OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Release build could not be configured")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORKDIR} --parallel 2
  --target tolvane_model tolvane_calc tolvane_editors tolvane_file tolvane_app RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the core does not build in Release with warnings as errors")
endif()
