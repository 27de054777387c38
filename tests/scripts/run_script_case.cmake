# Runs `tavrix-run MODE ROBOT` (under the emulator when there is one) and compares its exit
# status, its standard output and its error output with what the case expects. A missing
# expectation file means that stream must stay empty; "<robot file>" in one stands for the robot's
# path. Line ends are normalised to LF.
execute_process(COMMAND ${EMULATOR} ${RUNNER} ${MODE} ${ROBOT}
  RESULT_VARIABLE exit_status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
string(REPLACE "\r\n" "\n" output "${output}")
string(REPLACE "\r\n" "\n" errors "${errors}")

if(NOT exit_status STREQUAL EXPECTED_EXIT)
  message(FATAL_ERROR "exit status ${exit_status}, expected ${EXPECTED_EXIT}\nstderr:\n${errors}")
endif()

function(compare_stream name actual expected_file)
  set(expected "")
  if(EXISTS "${expected_file}")
    file(READ "${expected_file}" expected)
    string(REPLACE "<robot file>" "${ROBOT}" expected "${expected}")
  endif()
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${name} differs.\n--- expected:\n${expected}\n--- actual:\n${actual}")
  endif()
endfunction()

compare_stream(stdout "${output}" "${EXPECTED_STDOUT}")
compare_stream(stderr "${errors}" "${EXPECTED_STDERR}")
