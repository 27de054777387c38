# Runs `tavrix-run --check ROBOT` (under the emulator when there is one) and compares its exit
# status and, when EXPECTED_STDERR exists, its error output (line ends normalised to LF).
set(command ${EMULATOR} ${RUNNER} --check ${ROBOT})
execute_process(COMMAND ${command}
  RESULT_VARIABLE exit_status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
string(REPLACE "\r\n" "\n" errors "${errors}")

if(NOT exit_status STREQUAL EXPECTED_EXIT)
  message(FATAL_ERROR "exit status ${exit_status}, expected ${EXPECTED_EXIT}\nstderr:\n${errors}")
endif()
if(EXISTS "${EXPECTED_STDERR}")
  file(READ "${EXPECTED_STDERR}" expected)
  if(NOT errors STREQUAL expected)
    message(FATAL_ERROR "stderr differs.\n--- expected:\n${expected}\n--- actual:\n${errors}")
  endif()
elseif(NOT output STREQUAL "")
  message(FATAL_ERROR "unexpected standard output:\n${output}")
endif()
