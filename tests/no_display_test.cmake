# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game (GAME) without a display and checks that it says so in one line and exits with
# status 1; with a platform chosen it must start instead (it is stopped after two seconds).
cmake_minimum_required(VERSION 3.25)

string(CONCAT message "quillot: няма графичен екран (DISPLAY и WAYLAND_DISPLAY не са зададени или "
                      "не отговарят) / no graphical display (DISPLAY and WAYLAND_DISPLAY are not "
                      "set or do not answer)\n")

# run(NAME ENV_AND_COMMAND...): runs env with the display variables removed; sets out, err and
# status in the caller.
function(run name)
  execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${ARGN}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(status "${status}" PARENT_SCOPE)
endfunction()

# Without a display, or with one named where no server answers: the one line on standard
# error, nothing else, status 1 (not Qt's abort).
foreach(case "no display variables|${GAME}"
             "empty display variables|DISPLAY=;WAYLAND_DISPLAY=;QT_QPA_PLATFORM=;${GAME}"
             "a display that does not answer|DISPLAY=:97;${GAME}")
  string(REPLACE "|" ";" case "${case}")
  list(POP_FRONT case name)
  run("${name}" ${case})
  if(NOT status STREQUAL 1 OR NOT err STREQUAL message OR NOT out STREQUAL "")
    message(SEND_ERROR "${name}: status ${status}, expected 1\nstandard error:\n${err}\n"
                       "expected:\n${message}standard output:\n${out}")
  endif()
endforeach()

# With a platform chosen the game starts; timeout's status 124 says it was still running.
foreach(case "platform in the environment|QT_QPA_PLATFORM=offscreen;timeout;2;${GAME}"
             "platform on the command line|timeout;2;${GAME};-platform;offscreen")
  string(REPLACE "|" ";" case "${case}")
  list(POP_FRONT case name)
  run("${name}" ${case})
  string(FIND "${err}" "no graphical display" found)
  if(NOT status STREQUAL 124 OR NOT found EQUAL -1)
    message(SEND_ERROR "${name}: status ${status}, expected 124\nstandard error:\n${err}")
  endif()
endforeach()
