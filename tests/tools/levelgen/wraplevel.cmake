# levelgen.wrap: the wrapping fixture brief made with its proofs, then held to the level checker,
# proved as a whole level, its certificate checked, and played through by the solver. Run as
#   cmake -DLEVELGEN=... -DLEVELCHECK=... -DLEVELPROVE=... -DLEVELSOLVE=... -DBRIEF=wrap.brief
#         -DOUT=dir -P wraplevel.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
# The brief is of slot 2, and the checker takes the slot from the file name.
set(level "${OUT}/playerlevel_2.xml")
# The last crewmate's set piece, "crew", lies in room (4,4).
# One step a list entry, its words split at "|".
set(steps
    "${LEVELGEN}|${BRIEF}|${level}|${OUT}/wrap.lock"
    "${LEVELCHECK}|${level}"
    "${LEVELPROVE}|${level}|--last|4,4|--certificate|${OUT}/wrap.proof"
    "${LEVELPROVE}|${level}|--check|${OUT}/wrap.proof"
    "${LEVELSOLVE}|${level}@2|${OUT}|--last|4,4")
foreach(step IN LISTS steps)
    string(REPLACE "|" ";" command "${step}")
    execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    list(GET command 0 tool)
    get_filename_component(tool "${tool}" NAME)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${tool} failed (${rc}):\n${out}${err}")
    endif()
    message(STATUS "${tool}: ${out}")
endforeach()
# The route takes the tunnel's trinket and leaves by its token, back to the dock two rooms away.
file(READ "${OUT}/level_02.route" route)
if(NOT route MATCHES "stay [0-9]+ 2,2 [0-9]+[^\n]*\nstay [0-9]+ 0,0 ")
    message(FATAL_ERROR "the route never leaves the tunnel (2,2) by its token:\n${route}")
endif()
