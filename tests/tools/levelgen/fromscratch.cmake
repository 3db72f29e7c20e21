# levelgen.fromscratch.N: a designed level made from its brief alone, every room proved as it is
# composed, gives the committed lock and document byte for byte. Run as
#   cmake -DLEVELGEN=... -DBRIEF=NN.brief -DDOCUMENT=playerlevel_N.xml -DLOCK=NN.lock -DOUT=dir
#         -P fromscratch.cmake
include(${CMAKE_CURRENT_LIST_DIR}/firstdiffering.cmake)
file(MAKE_DIRECTORY "${OUT}")
get_filename_component(document "${DOCUMENT}" NAME)
get_filename_component(lock "${LOCK}" NAME)
execute_process(COMMAND "${LEVELGEN}" "${BRIEF}" "${OUT}/${document}" "${OUT}/${lock}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "qopple-levelgen ${BRIEF} failed (${rc}): ${err}")
endif()
set(failed "")
foreach(pair "${LOCK}|${OUT}/${lock}" "${DOCUMENT}|${OUT}/${document}")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 committed)
    list(GET pair 1 made)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${made}" "${committed}"
                    RESULT_VARIABLE differs)
    if(differs)
        firstdiffering("${made}" "${committed}" line)
        file(STRINGS "${made}" lines)
        math(EXPR at "${line} - 1")
        list(LENGTH lines n)
        set(text "")
        if(at LESS n)
            list(GET lines ${at} text)
            string(SUBSTRING "${text}" 0 120 text)
        endif()
        message(STATUS "${committed} differs from what the brief makes, first on line ${line}: "
                       "'${text}' (made: ${made})")
        list(APPEND failed "${committed}")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "levelgen.fromscratch: ${BRIEF} does not make the committed files")
endif()
message(STATUS "${BRIEF} makes the committed lock and document")
