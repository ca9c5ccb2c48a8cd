# Runs quillot-solve (TOOL) on rows mixed with bad lines, blank lines, CRLF ends and blanks around
# rows, and checks its standard output, standard error and exit status. WORK_DIR holds the input.
cmake_minimum_required(VERSION 3.25)

function(run_tool input expected_out expected_err expected_status)
  file(WRITE "${WORK_DIR}/quillot_solve_input.txt" "${input}")
  execute_process(
    COMMAND "${TOOL}"
    INPUT_FILE "${WORK_DIR}/quillot_solve_input.txt"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
  if(NOT out STREQUAL expected_out)
    message(SEND_ERROR "standard output:\n${out}\nexpected:\n${expected_out}")
  endif()
  if(NOT err STREQUAL expected_err)
    message(SEND_ERROR "standard error:\n${err}\nexpected:\n${expected_err}")
  endif()
  if(NOT status STREQUAL expected_status)
    message(SEND_ERROR "exit status ${status}, expected ${expected_status}")
  endif()
endfunction()

# Good and bad lines: the bad ones are named by line number, the others still answered.
run_tool(
  "0101\r\n010   \r\n\r\n   \n0120\n01\n  0100111\t\n00011\n01010101010101010101010101\n0101010101010101010101010101\n01 01\n1100"
  "0101 2 1 L\n010 1 1 L\n0100111 1 2 L\n00011 0 -\n01010101010101010101010101 18 1 L\n1100 0 -\n"
  "quillot-solve: line 5: not a row: character 3 is '2', not 0 or 1
quillot-solve: line 6: not a row: 2 digits; a row has 3 to 26
quillot-solve: line 10: not a row: 28 digits; a row has 3 to 26
quillot-solve: line 11: not a row: character 3 is ' ', not 0 or 1
"
  1)

# Only good lines: nothing on standard error and status 0.
run_tool("110\n10101010101010101010101010\n" "110 0 -\n10101010101010101010101010 18 1 L\n" "" 0)

# No input at all.
run_tool("" "" "" 0)
