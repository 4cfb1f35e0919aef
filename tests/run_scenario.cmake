# Runs one scenario with tolvane-cli and compares its transcript and exit status with the
# expected ones kept beside it.
get_filename_component(dir ${SCENARIO} DIRECTORY)
get_filename_component(name ${SCENARIO} NAME_WE)

file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(EXISTS ${dir}/${name}.files)
  file(COPY ${dir}/${name}.files/ DESTINATION ${WORKDIR})
endif()

execute_process(COMMAND ${CLI} run ${SCENARIO}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_FILE ${WORKDIR}/../${name}.actual
  ERROR_VARIABLE stderr
  RESULT_VARIABLE status)

set(expected_status 0)
if(EXISTS ${dir}/${name}.exit)
  file(STRINGS ${dir}/${name}.exit expected_status LIMIT_COUNT 1)
endif()

execute_process(COMMAND diff -u ${dir}/${name}.out ${WORKDIR}/../${name}.actual
  OUTPUT_VARIABLE difference RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "transcript of ${name} differs from ${name}.out:\n${difference}\nstderr:\n${stderr}")
endif()
if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "${name} exited with ${status}, expected ${expected_status}\nstderr:\n${stderr}")
endif()
