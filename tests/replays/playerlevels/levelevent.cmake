# A level's event that gives one room a wrap when a switch in it sets a flag. The certificate must
# prove the room both ways: no row of the room before the change takes its trinket (but the rows
# from the sealed edge itself, EDGE, which nothing before the change leads through, and those
# after the trinket), and a row after it does. Then the switch is pressed in the room and its
# checkpoint passed, which saves the level with the flag set; a continue from that store reloads
# the document, which holds no wrap, and the room must wrap again at once.
# -DRUNNER=qopple-headless -DSTORE=folder -DPROOF=level_NN.proof -DLEVEL=N -DX=x -DY=y (the room,
# counted from 0) -DFLAG=f -DEDGE=L|R|T|B -DRELEASE=the frame the
# action is let go -DPLAYER=x,y -DAXIS=x|y (the wrap the change gives) -DWARPDIR=d
file(STRINGS ${PROOF} rows REGEX "^room ${X},${Y} ")
set(room "^room ${X},${Y} ")
set(before 0)
set(after 0)
foreach(row ${rows})
    # What the row leads to, after its way in (which may name a trinket taken before).
    string(REGEX REPLACE "^[^:]*: " "" facts "${row}")
    if(row MATCHES "${room}with flags ${FLAG} from " OR row MATCHES "${room}from after flag ${FLAG}")
        if(facts MATCHES "trinket")
            math(EXPR after "${after} + 1")
        endif()
    elseif(NOT row MATCHES "${room}from ${EDGE} " AND NOT row MATCHES "${room}from after trinket")
        math(EXPR before "${before} + 1")
        if(facts MATCHES "trinket")
            message(FATAL_ERROR "before the change the room's trinket is taken: ${row}")
        endif()
    endif()
endforeach()
if(before EQUAL 0 OR after EQUAL 0)
    message(FATAL_ERROR "the certificate lacks the room before (${before} rows) or after the "
                        "change (${after} rows that take the trinket)")
endif()

math(EXPR roomx "100 + ${X}")
math(EXPR roomy "100 + ${Y}")
# The editor holds its rooms 20 to a row, whatever the level's width.
math(EXPR cell "${X} + ${Y} * 20")
file(REMOVE_RECURSE ${STORE})
file(MAKE_DIRECTORY ${STORE})
file(WRITE ${STORE}/press.input
     "3 BUTTON_100 1\n4 BUTTON_100 0\n8 BUTTON_21 1\n${RELEASE} BUTTON_21 0\n")
execute_process(
    COMMAND ${RUNNER} --play-level ${LEVEL} --room ${roomx},${roomy} --player ${PLAYER}
            --store-dir ${STORE} --input ${STORE}/press.input --frames 30
            --trace game.saverx,game.savery,obj.flags[${FLAG}],map.warp${AXIS} --trace-every 30
    RESULT_VARIABLE result OUTPUT_VARIABLE played ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT played MATCHES "^30 ${roomx} ${roomy} 1 1\n$")
    message(FATAL_ERROR "the switch pressed and the checkpoint passed, the room's checkpoint "
                        "does not hold the save with flag ${FLAG} set and the room wrapping "
                        "(exit ${result}): ${played}${errors}")
endif()
execute_process(
    COMMAND ${RUNNER} --continue-level ${LEVEL} --store-dir ${STORE} --frames 3
            --trace game.roomx,game.roomy,obj.flags[${FLAG}],editor.level[${cell}].warpdir,map.warp${AXIS}
    RESULT_VARIABLE result OUTPUT_VARIABLE continued ERROR_VARIABLE errors)
# The continue starts from the document (frame 1: no wrap); the room's box makes the change on
# the first frames of play.
set(start "^1 ${roomx} ${roomy} 1 0 0\n")
if(NOT result EQUAL 0 OR NOT continued MATCHES "${start}.*\n3 ${roomx} ${roomy} 1 ${WARPDIR} 1\n$")
    message(FATAL_ERROR "continued from the room's checkpoint, the room does not wrap at "
                        "once (exit ${result}): ${continued}${errors}")
endif()
