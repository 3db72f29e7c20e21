# Holds a level's route log to its replay and to the bars of its difficulty.
# -DROUTE=level_NN.route, the committed log.
# -DSOLVER=qopple-levelsolve -DLEVEL=FILE@N -DINPUT=level_NN.input -DFRAMES=F -DOUT=folder:
#   the solver writes the log of the committed input again, without solving; it must be the
#   committed log but for its last line (the time it took).
# -DDIFFICULTY=D, or -DBRIEF=NN.brief whose difficulty line gives it: the bars, on the critical
#   path a median rating of D (the lower middle), its first three rooms easy, a rest room at
#   least every few rooms (rated at most min(D - 1, 3), or without a hazard), no room the route
#   crosses above the highest rating and every one of them named, and no stretch of the route
#   over 20 s (600 frames) without a checkpoint.
cmake_minimum_required(VERSION 3.20)
file(READ ${ROUTE} log)

# The last line of a log, "# solved in 12.5 s" or "# replayed in 0.2 s", is left aside.
function(without_time text out)
    string(REGEX REPLACE "# (solved|replayed) in [0-9.]+ s\n$" "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(DEFINED INPUT)
    file(REMOVE_RECURSE ${OUT})
    file(MAKE_DIRECTORY ${OUT})
    execute_process(COMMAND ${SOLVER} ${LEVEL} ${OUT} --replay ${INPUT} --frames ${FRAMES}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the replay of ${INPUT} gives no route log (exit ${result}): ${errors}")
    endif()
    file(GLOB written ${OUT}/*.route)
    file(READ ${written} replayed)
    without_time("${log}" committed)
    without_time("${replayed}" replayed)
    if(NOT committed STREQUAL replayed)
        string(REPLACE "\n" ";" a "${committed}")
        string(REPLACE "\n" ";" b "${replayed}")
        list(LENGTH a acount)
        list(LENGTH b bcount)
        set(line 0)
        while(TRUE)
            set(x "(nothing)")
            set(y "(nothing)")
            if(line LESS acount)
                list(GET a ${line} x)
            endif()
            if(line LESS bcount)
                list(GET b ${line} y)
            endif()
            if(NOT x STREQUAL y)
                break()
            endif()
            math(EXPR line "${line} + 1")
        endwhile()
        math(EXPR number "${line} + 1")
        message(FATAL_ERROR "${ROUTE}:${number}: the log is not its replay's: it has \"${x}\", "
                            "the replay \"${y}\"")
    endif()
endif()

if(DEFINED BRIEF)
    file(STRINGS ${BRIEF} line REGEX "^difficulty [1-5]$")
    if(NOT line)
        message(FATAL_ERROR "${BRIEF} has no difficulty line")
    endif()
    string(REGEX REPLACE "^difficulty " "" DIFFICULTY "${line}")
endif()
if(NOT DEFINED DIFFICULTY)
    return()
endif()
set(d ${DIFFICULTY})

# The bars of the difficulty: the first three rooms' highest rating, how many rooms in a row
# may go without a rest room (0: no bar), and the highest rating of a room on the route (0: no
# bar).
if(d EQUAL 1)
    set(first 1)
    set(every 0)
    set(above 2)
elseif(d LESS_EQUAL 3)
    math(EXPR first "${d} - 1")
    set(every 8)
    math(EXPR above "${d} + 1")
else()
    set(first 3)
    set(every 6)
    set(above 0)
endif()
math(EXPR rest "${d} - 1")
if(rest GREATER 3)
    set(rest 3)
endif()

# Each line of the critical path: "path X,Y rating R hazard H name "..."".
string(REGEX MATCHALL "\npath [^\n]*" paths "${log}")
if(NOT paths)
    message(FATAL_ERROR "${ROUTE} has no critical path")
endif()
set(ratings "")
set(run 0)
set(index 0)
foreach(entry ${paths})
    string(STRIP "${entry}" entry)
    if(NOT entry MATCHES "^path ([0-9]+,[0-9]+) rating ([1-5]) hazard ([a-z,]+)")
        message(FATAL_ERROR "${ROUTE}: the critical path's room is not rated: ${entry}")
    endif()
    set(room ${CMAKE_MATCH_1})
    set(rating ${CMAKE_MATCH_2})
    set(hazard ${CMAKE_MATCH_3})
    list(APPEND ratings ${rating})
    if(index LESS 3 AND rating GREATER first)
        message(FATAL_ERROR "room (${room}), one of the critical path's first three, rates "
                            "${rating}: at difficulty ${d} none above ${first}")
    endif()
    if(rating LESS_EQUAL rest OR hazard STREQUAL "none")
        set(run 0)
    else()
        math(EXPR run "${run} + 1")
        if(every GREATER 0 AND run GREATER_EQUAL every)
            message(FATAL_ERROR "the critical path goes ${every} rooms without a rest room, to "
                                "room (${room}): at difficulty ${d} a rest room (rated at most "
                                "${rest}, or without a hazard) comes at least every ${every}")
        endif()
    endif()
    math(EXPR index "${index} + 1")
endforeach()
list(SORT ratings COMPARE NATURAL)
list(LENGTH ratings count)
math(EXPR middle "(${count} - 1) / 2")
list(GET ratings ${middle} median)
if(NOT median EQUAL d)
    message(FATAL_ERROR "the critical path rates a median of ${median}: at difficulty ${d} it "
                        "is ${d}")
endif()

# Each room the route crosses: "room X,Y stays ... rating R hazard H name "..."" (or "unnamed").
string(REGEX MATCHALL "\nroom [^\n]*" rooms "${log}")
foreach(entry ${rooms})
    string(STRIP "${entry}" entry)
    if(NOT entry MATCHES "^room ([0-9]+,[0-9]+) .* rating ([1-5]) hazard [a-z,]+ (name|unnamed)")
        message(FATAL_ERROR "${ROUTE}: a room of the route is not rated: ${entry}")
    endif()
    if(CMAKE_MATCH_3 STREQUAL "unnamed")
        message(FATAL_ERROR "room (${CMAKE_MATCH_1}) on the route has no name")
    endif()
    if(above GREATER 0 AND CMAKE_MATCH_2 GREATER above)
        message(FATAL_ERROR "room (${CMAKE_MATCH_1}) on the route rates ${CMAKE_MATCH_2}: at "
                            "difficulty ${d} none above ${above}")
    endif()
endforeach()

if(NOT log MATCHES "\n# longest play without a checkpoint: ([0-9]+) frames")
    message(FATAL_ERROR "${ROUTE} has no longest stretch without a checkpoint")
endif()
if(CMAKE_MATCH_1 GREATER 600)
    message(FATAL_ERROR "the route plays ${CMAKE_MATCH_1} frames without a checkpoint, over 20 s")
endif()
