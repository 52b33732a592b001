# The binary's quit path: a run that ends before the first autosave (every 5 s) still leaves
# what happened in the save, because quitting writes it. A fresh save picks its theme at about
# 3 s; the choice is only written by a save.
#   cmake -DSNACKBAR=<binary> -DWORK=<scratch folder> -P quit_writes_the_save.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${SNACKBAR}" --headless --data-dir "${WORK}" --choose-theme 0 --seconds 4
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
if(NOT save MATCHES "\"isSelectTheme\": true")
  message(FATAL_ERROR "the theme chosen before quitting is not in the save:\n${save}")
endif()
