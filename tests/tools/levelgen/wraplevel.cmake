# levelgen.wrap and levelgen.wrapchange: a wrapping fixture brief made with its proofs, then held
# to the level checker, proved as a whole level, its certificate checked, and played through by
# the solver. Run as
#   cmake -DLEVELGEN=... -DLEVELCHECK=... -DLEVELPROVE=... -DLEVELSOLVE=... -DBRIEF=wrap.brief
#         -DOUT=dir [-DCHANGED=X,Y;...] -P wraplevel.cmake
# CHANGED: the rooms the brief's changes make, each of which the proof must hold in both its
# states, before the change and after.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
# The brief is of slot 2, and the checker takes the slot from the file name.
set(level "${OUT}/playerlevel_2.xml")
# The last crewmate's set piece, "crew", lies in room (4,4).
# One step a list entry, its words split at "|".
set(steps
    "${LEVELGEN}|${BRIEF}|${level}|${OUT}/level.lock"
    "${LEVELCHECK}|${level}"
    "${LEVELPROVE}|${level}|--last|4,4|--certificate|${OUT}/level.proof"
    "${LEVELPROVE}|${level}|--check|${OUT}/level.proof"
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
# Each change's script chain is written, and its room is proved before the change and after.
file(READ "${level}" document)
file(READ "${OUT}/level.proof" proof)
foreach(room IN LISTS CHANGED)
    string(REPLACE "," "_" chain "change_${room}")
    if(NOT document MATCHES "[|>]${chain}:")
        message(FATAL_ERROR "the level has no script ${chain}")
    endif()
    if(NOT proof MATCHES "\nroom ${room} from "
       OR NOT proof MATCHES "\nroom ${room} with flags [0-9,]+ from ")
        message(FATAL_ERROR "the proof does not hold room ${room} both before its change and after")
    endif()
endforeach()
