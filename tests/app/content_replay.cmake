# `snackbar content replay` on a short log of two maps: it skips the first map (other products),
# replays the second's purchases on the layout (the booster shown in its place, an upgrade the
# layout lacks kept in line), and names what it cannot use.
#   cmake -DSNACKBAR=<binary> -DWORK=<scratch folder> -P content_replay.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/run.log" "[info] autoplay 4.7 s: playing map 0
[info] autoplay 5.2 s: unlock line (LV1_M1 line, 0 gold)
[info] autoplay 22.3 s: level up (LV1_M1 line 1 -> 2, 7 gold)
[info] autoplay 900.0 s: playing map 1
[info] autoplay 900.5 s: unlock line (LV2_M1 line, 0 gold)
[info] autoplay 901.0 s: free booster
[info] autoplay 930.0 s: level up (LV2_M1 line 1 -> 2, 43 gold)
[info] autoplay 960.0 s: buy upgrade (entry 0, 120 gold)
[info] autoplay 990.0 s: buy upgrade (entry 99, 1 gold)
")
execute_process(
  COMMAND "${SNACKBAR}" content replay maps/our_town_2 "${WORK}/run.log"
  RESULT_VARIABLE run OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT run EQUAL 0)
  message(FATAL_ERROR "the replay failed (${run}):\n${err}")
endif()
foreach(row "\n1 +0\\.5 +0\\.0 " "\nbooster +1\\.0\n" "\n2 +30\\.0 " "\n3 +60\\.0 "
            "\n4 +90\\.0 .*not on this map")
  if(NOT out MATCHES "${row}")
    message(FATAL_ERROR "no row matching '${row}' in:\n${out}")
  endif()
endforeach()
if(out MATCHES "LV1|\n5 ")
  message(FATAL_ERROR "the first map's purchases were replayed:\n${out}")
endif()
execute_process(
  COMMAND "${SNACKBAR}" content replay maps/our_town_7 "${WORK}/run.log"
  RESULT_VARIABLE none OUTPUT_QUIET ERROR_VARIABLE noneErr)
if(none EQUAL 0 OR NOT noneErr MATCHES "no map played there sells the products of maps/our_town_7")
  message(FATAL_ERROR "a log without the layout's products was not refused (${none}): ${noneErr}")
endif()
