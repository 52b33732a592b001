# A headless run whose map cannot load stops at once and exits non-zero with one message naming
# the file and the field, instead of playing out its time on an empty scene and exiting 0.
#   cmake -DSNACKBAR=<binary> -DASSETS=<assets folder> -DWORK=<scratch folder> -P broken_content_stops_the_run.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Runs the game on a copy of the assets with `file` replaced by `text`, and checks the exit code
# and the one message.
function(expect_stopped name file text args expected)
  set(assets "${WORK}/${name}/assets")
  file(COPY "${ASSETS}/" DESTINATION "${assets}")
  file(WRITE "${assets}/${file}" "${text}")
  execute_process(
    COMMAND "${SNACKBAR}" --assets "${assets}" --data-dir "${WORK}/${name}/data" --headless
            --seconds 30 ${args}
    RESULT_VARIABLE run OUTPUT_VARIABLE out ERROR_VARIABLE log)
  if(run EQUAL 0)
    message(FATAL_ERROR "${name}: the run exited 0 on broken content:\n${log}")
  endif()
  # Only the tags are counted: a message may hold ';', which would split a CMake list.
  string(REGEX MATCHALL "\\[(error|warning)\\]" tags "${log}")
  list(LENGTH tags count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${name}: expected one message, found ${count}:\n${log}")
  endif()
  if(NOT log MATCHES "\\[error\\] The map cannot be loaded: ${expected}")
    message(FATAL_ERROR "${name}: the message does not name '${expected}':\n${log}")
  endif()
  if(log MATCHES "ran ([0-9]+) frames" AND CMAKE_MATCH_1 GREATER 600)
    message(FATAL_ERROR "${name}: the run went on for ${CMAKE_MATCH_1} frames after the error")
  endif()
endfunction()

file(READ "${ASSETS}/maps/our_town_1.json" map)
string(JSON map REMOVE "${map}" cameraStats)
expect_stopped(no_camera maps/our_town_1.json "${map}" "--choose-theme;0"
               "maps/our_town_1.json: cameraStats: missing")

# A fresh save waits on the theme choice; a catalogue that cannot load must not leave it there.
file(READ "${ASSETS}/map_manager.json" catalogue)
string(SUBSTRING "${catalogue}" 0 200 cut)
expect_stopped(cut_catalogue map_manager.json "${cut}" "" "map_manager.json")
