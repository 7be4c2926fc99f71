# Runs the real quorvel-cli program with a CSV path inside a folder named 教学, so that the path
# crosses the command line, the file system and the console output as the user's would.
# Variables: CLI (the program), EMULATOR (empty when it runs natively), FOLDER (a scratch folder).
set(class_folder "${FOLDER}/教学")
set(csv "${class_folder}/电压记录.csv")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${class_folder}")

execute_process(
    COMMAND ${EMULATOR} "${CLI}" demo --virtual-time --voltmeters 1 --ammeters 0 --seconds 1
            --csv "${csv}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)

if(NOT status EQUAL 0)
    message(FATAL_ERROR "quorvel-cli failed (${status}):\n${output}\n${errors}")
endif()
if(NOT EXISTS "${csv}")
    message(FATAL_ERROR "no file at ${csv}; the program said:\n${output}")
endif()
file(READ "${csv}" content)
if(NOT content MATCHES "电压表")
    message(FATAL_ERROR "the CSV lacks its Chinese header:\n${content}")
endif()
if(NOT output MATCHES "教学" OR NOT output MATCHES "电压表")
    message(FATAL_ERROR "the Chinese output came out mangled:\n${output}")
endif()
file(REMOVE_RECURSE "${FOLDER}")
