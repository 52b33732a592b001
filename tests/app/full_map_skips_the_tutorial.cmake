# A map started built out (--full-map) is past its tutorial: the save records every stage of
# the first map's tutorial as done, so none points at lines already at their top level.
#   cmake -DSNACKBAR=<binary> -DASSETS=<assets folder> -DWORK=<scratch folder> -P full_map_skips_the_tutorial.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(READ "${ASSETS}/map_manager.json" catalogue)
string(JSON stages LENGTH "${catalogue}"
       mapGroupStats 0 mapGroupThemes 0 levelConfigs 0 tutorialStats)
if(stages EQUAL 0)
  message(FATAL_ERROR "the first map has no tutorial stages: nothing to check")
endif()
execute_process(
  COMMAND "${SNACKBAR}" --headless --data-dir "${WORK}" --map 0 --full-map --seconds 4
  RESULT_VARIABLE run OUTPUT_QUIET ERROR_VARIABLE runLog)
if(NOT run EQUAL 0)
  message(FATAL_ERROR "the headless run failed (${run}):\n${runLog}")
endif()
execute_process(
  COMMAND "${SNACKBAR}" save dump "${WORK}/data.kvr"
  RESULT_VARIABLE dump OUTPUT_VARIABLE save ERROR_VARIABLE dumpLog)
if(NOT dump EQUAL 0)
  message(FATAL_ERROR "the save does not read (${dump}):\n${dumpLog}")
endif()
if(NOT save MATCHES "\"tutorialStage\": ${stages},")
  message(FATAL_ERROR "map 0 started with --full-map is not past its ${stages} tutorial stages:\n${save}")
endif()
