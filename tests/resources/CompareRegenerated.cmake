# Runs the resource generator into SCRATCH and fails unless every file equals
# the one of the same name in REFERENCE, and both folders hold the same names.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GENERATOR} ${SCRATCH}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
file(GLOB again RELATIVE ${SCRATCH} ${SCRATCH}/*)
file(GLOB reference RELATIVE ${REFERENCE} ${REFERENCE}/*)
list(SORT again)
list(SORT reference)
if(NOT again STREQUAL reference)
    message(FATAL_ERROR "the folders hold different files:\n${again}\n${reference}")
endif()
foreach(name IN LISTS again)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name}
                            ${REFERENCE}/${name}
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${name} differs between two runs of the generator")
    endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
