# SPDX-License-Identifier: GPL-3.0-or-later
# Runs quillot-solve (TOOL) on rows mixed with bad lines, blank lines, CRLF and CR ends, a
# byte-order mark and blanks around rows, on long lines, on characters outside ASCII, on input it cannot read and with its options (VERSION the one --version names),
# and checks its standard output, standard error and exit status. WORK_DIR holds the input.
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

# One case of the table below: the tool run with ARGS on INPUT (or on the file or directory
# INPUT_FILE). OUT and ERR are the exact texts expected, OUT_MATCHES and ERR_MATCHES regular
# expressions for them; STATUS is the exit status.
function(tool_case name)
  cmake_parse_arguments(PARSE_ARGV 1 case "" "INPUT;INPUT_FILE;OUT;ERR;OUT_MATCHES;ERR_MATCHES;STATUS" "ARGS")
  set(input_file "${case_INPUT_FILE}")
  if(NOT DEFINED case_INPUT_FILE)
    set(input_file "${WORK_DIR}/quillot_solve_input.txt")
    file(WRITE "${input_file}" "${case_INPUT}")
  endif()
  execute_process(
    COMMAND "${TOOL}" ${case_ARGS}
    INPUT_FILE "${input_file}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
  foreach(stream out err)
    string(TOUPPER ${stream} key)
    if(DEFINED case_${key} AND NOT "${${stream}}" STREQUAL "${case_${key}}")
      message(SEND_ERROR "${name}: standard ${stream}:\n${${stream}}\nexpected:\n${case_${key}}")
    endif()
    if(DEFINED case_${key}_MATCHES AND NOT "${${stream}}" MATCHES "${case_${key}_MATCHES}")
      message(SEND_ERROR "${name}: standard ${stream}:\n${${stream}}\ndoes not match:\n${case_${key}_MATCHES}")
    endif()
  endforeach()
  if(NOT status STREQUAL case_STATUS)
    message(SEND_ERROR "${name}: exit status ${status}, expected ${case_STATUS}")
  endif()
endfunction()

set(not_a_row "quillot-solve: line 1: not a row:")
string(REPEAT "0" 100 digits100)
string(REPEAT "01" 2500000 digits5M)    # 5,000,000 digits: a line far beyond any row
string(REPEAT "1" 65535 digits64K)      # what comes after it straddles the first 64 KiB read
string(ASCII 195 169 e_acute)           # é
string(ASCII 194 160 no_break_space)    # U+00A0
string(ASCII 239 187 191 byte_order)    # U+FEFF
string(ASCII 204 129 combining_acute)   # U+0301
string(ASCII 240 159 141 172 candy)     # U+1F36C, four bytes
string(ASCII 208 malformed)             # a lead byte with nothing after it
string(ASCII 237 160 128 surrogate)     # U+D800 encoded, which UTF-8 does not allow

# Lines longer than any row: the count is right, and a bad character is found wherever it is.
tool_case(long_line INPUT "${digits100}\n0101\n"
  OUT "0101 2 1 L\n" ERR "${not_a_row} 100 digits; a row has 3 to 26\n" STATUS 1)
tool_case(long_line_with_a_letter INPUT "  ${digits100}x${digits100}\n"
  OUT "" ERR "${not_a_row} character 103 is 'x', not 0 or 1\n" STATUS 1)
tool_case(megabytes_on_one_line INPUT "${digits5M}\n1100\n"
  OUT "1100 0 -\n" ERR "${not_a_row} 5000000 digits; a row has 3 to 26\n" STATUS 1)
tool_case(megabytes_then_a_letter INPUT "${digits5M}2"
  OUT "" ERR "${not_a_row} character 5000001 is '2', not 0 or 1\n" STATUS 1)
tool_case(a_character_across_two_reads INPUT "${digits64K}${e_acute}\n"
  OUT "" ERR "${not_a_row} character 65536 is '${e_acute}' (U+00E9), not 0 or 1\n" STATUS 1)
tool_case(a_blank_inside_across_two_reads INPUT "${digits64K} 1\n"
  OUT "" ERR "${not_a_row} character 65536 is ' ', not 0 or 1\n" STATUS 1)

# Positions count from the start of the line as written, blanks before the row included.
tool_case(leading_spaces INPUT "    0101201010\n"
  OUT "" ERR "${not_a_row} character 9 is '2', not 0 or 1\n" STATUS 1)
tool_case(leading_tab INPUT "\t  01x\n"
  OUT "" ERR "${not_a_row} character 6 is 'x', not 0 or 1\n" STATUS 1)
tool_case(a_tab_inside INPUT " 01\t\t01\n"
  OUT "" ERR "${not_a_row} character 4 is 0x09, not 0 or 1\n" STATUS 1)

# Characters outside ASCII: the character with its code, the code alone when it would not show,
# and the byte's value when the bytes are no UTF-8 character.
tool_case(letter_outside_ascii INPUT "01${e_acute}0\n"
  ERR "${not_a_row} character 3 is '${e_acute}' (U+00E9), not 0 or 1\n" STATUS 1)
tool_case(four_byte_character INPUT "0110${candy}\n"
  ERR "${not_a_row} character 5 is '${candy}' (U+1F36C), not 0 or 1\n" STATUS 1)
tool_case(no_break_space INPUT "0101${no_break_space}\n"
  ERR "${not_a_row} character 5 is U+00A0, not 0 or 1\n" STATUS 1)
tool_case(byte_order_mark_inside INPUT "0${byte_order}101\n"
  ERR "${not_a_row} character 2 is U+FEFF, not 0 or 1\n" STATUS 1)
tool_case(combining_mark INPUT "010${combining_acute}\n"
  ERR "${not_a_row} character 4 is U+0301, not 0 or 1\n" STATUS 1)
tool_case(malformed INPUT "01${malformed}\n"
  ERR "${not_a_row} character 3 is 0xD0, not 0 or 1\n" STATUS 1)
tool_case(encoded_surrogate INPUT "01${surrogate}\n"
  ERR "${not_a_row} character 3 is 0xED, not 0 or 1\n" STATUS 1)

# A file saved on Windows or an old Mac: a byte-order mark at the very start is skipped (and not
# counted in the first line), and a line ends in CR LF or in CR alone; a mark anywhere else is a
# character like any other.
tool_case(byte_order_mark INPUT "${byte_order}0101\r\n1100\r\n"
  OUT "0101 2 1 L\n1100 0 -\n" ERR "" STATUS 0)
tool_case(byte_order_mark_then_a_letter INPUT "${byte_order}01x\n"
  OUT "" ERR "${not_a_row} character 3 is 'x', not 0 or 1\n" STATUS 1)
tool_case(byte_order_mark_twice INPUT "${byte_order}${byte_order}0101\n"
  OUT "" ERR "${not_a_row} character 1 is U+FEFF, not 0 or 1\n" STATUS 1)
tool_case(byte_order_mark_on_line_two INPUT "0101\n${byte_order}0101\n"
  OUT "0101 2 1 L\n" ERR "quillot-solve: line 2: not a row: character 1 is U+FEFF, not 0 or 1\n"
  STATUS 1)
# CR CR is two line ends, CR LF one: the bad row is on line 4.
tool_case(return_line_ends INPUT "0101\r1100\r\r0120\r\n110\r"
  OUT "0101 2 1 L\n1100 0 -\n110 0 -\n"
  ERR "quillot-solve: line 4: not a row: character 3 is '2', not 0 or 1\n" STATUS 1)
tool_case(return_and_line_feed_across_two_reads INPUT "${digits64K}\r\n0120\n"
  OUT "" ERR "${not_a_row} 65535 digits; a row has 3 to 26
quillot-solve: line 2: not a row: character 3 is '2', not 0 or 1\n" STATUS 1)

# Input that cannot be read: one message, and no answers.
tool_case(directory_as_input INPUT_FILE "${WORK_DIR}"
  OUT "" ERR_MATCHES "^quillot-solve: cannot read the rows: [^\n]+\n$" STATUS 1)

# The options.
set(usage "usage: quillot-solve [--path | --all | -h | --help | --version] < rows\n")
foreach(option --help -h)
  tool_case(help_${option} ARGS ${option} INPUT ""
    OUT_MATCHES "^usage: quillot-solve \\[--path \\| --all \\| -h \\| --help \\| --version\\] < rows\n.*--path.*--all.*-h, --help.*--version"
    ERR "" STATUS 0)
endforeach()
# The version is the release's, and no row is read; with another option it is still wrong.
tool_case(version ARGS --version INPUT "0101\n" OUT "quillot-solve ${VERSION}\n" ERR "" STATUS 0)
# A wrong option is named with the options there are, and nothing is read.
set(options "the options are --path, --all, -h or --help, and --version")
tool_case(unknown_option ARGS --fast INPUT "0101\n"
  OUT "" ERR "quillot-solve: unknown option '--fast'; ${options}\n${usage}" STATUS 2)
tool_case(unknown_after_help ARGS --help -x INPUT "0101\n"
  OUT "" ERR "quillot-solve: unknown option '-x'; ${options}\n${usage}" STATUS 2)
tool_case(unknown_after_version ARGS --version -x INPUT "0101\n"
  OUT "" ERR "quillot-solve: unknown option '-x'; ${options}\n${usage}" STATUS 2)
tool_case(path_with_all ARGS --path --all INPUT "0101\n"
  OUT "" ERR "quillot-solve: --path and --all do not go together\n${usage}" STATUS 2)
tool_case(path ARGS --path INPUT "0101\n1011001001\n000\n0100111\n0120\n"
  OUT "0101 2 1 L 1 L\n1011001001 3 1 L 4 L 7 L\n000 0 -\n0100111 1 2 L\n"
  ERR "quillot-solve: line 5: not a row: character 3 is '2', not 0 or 1\n" STATUS 1)
string(REPEAT " [0-9]+ [LR]" 17 seventeen_moves)
tool_case(path_of_the_longest ARGS --path INPUT "01010101010101010101010101\n"
  OUT_MATCHES "^01010101010101010101010101 18 1 L${seventeen_moves}\n$" ERR "" STATUS 0)
tool_case(all ARGS --all INPUT "0101\n1011001001\n000\n010\n"
  OUT "0101 2 1 L 1 R\n1011001001 3 1 L 2 L 5 L 0 R 2 R 6 R 7 R\n000 0 -\n010 1 1 L 0 R\n"
  ERR "" STATUS 0)
