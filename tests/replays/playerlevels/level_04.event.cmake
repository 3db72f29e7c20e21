# Level 4's event, the loop chamber (room 19,1): its switch sets flag 2 and the change gives the
# chamber warpdir 1, so its west door leads round onto its east wall and the sample sealed in
# behind that wall. The certificate must prove the room both ways: no row of the room before
# the change takes the sample (but the rows from its east edge itself, which only the sealed
# lock of the west store's wall leads to), and a row after it does. Then the switch is pressed
# in the chamber and its checkpoint passed, which saves the level with flag 2 set; a continue
# from that store reloads the document, which holds no wrap, and the chamber must wrap again at
# once.
# -DRUNNER=qopple-headless -DSTORE=folder -DPROOF=level_04.proof
file(STRINGS ${PROOF} rows REGEX "^room 19,1 ")
set(before 0)
set(after 0)
foreach(row ${rows})
    # What the row leads to, after its way in (which may name a trinket taken before).
    string(REGEX REPLACE "^[^:]*: " "" facts "${row}")
    if(row MATCHES "^room 19,1 with flags 2 from " OR row MATCHES "^room 19,1 from after flag 2")
        if(facts MATCHES "trinket")
            math(EXPR after "${after} + 1")
        endif()
    elseif(NOT row MATCHES "^room 19,1 from R " AND NOT row MATCHES "^room 19,1 from after trinket")
        math(EXPR before "${before} + 1")
        if(facts MATCHES "trinket")
            message(FATAL_ERROR "before the change the sample is taken: ${row}")
        endif()
    endif()
endforeach()
if(before EQUAL 0 OR after EQUAL 0)
    message(FATAL_ERROR "the certificate lacks the chamber before (${before} rows) or after the "
                        "change (${after} rows that take the sample)")
endif()

file(REMOVE_RECURSE ${STORE})
file(MAKE_DIRECTORY ${STORE})
file(WRITE ${STORE}/press.input "3 BUTTON_100 1\n4 BUTTON_100 0\n8 BUTTON_21 1\n20 BUTTON_21 0\n")
execute_process(
    COMMAND ${RUNNER} --play-level 4 --room 119,101 --player 171,201 --store-dir ${STORE}
            --input ${STORE}/press.input --frames 30
            --trace game.saverx,game.savery,obj.flags[2],map.warpx --trace-every 30
    RESULT_VARIABLE result OUTPUT_VARIABLE played ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT played MATCHES "^30 119 101 1 1\n$")
    message(FATAL_ERROR "the switch pressed and the checkpoint passed, the chamber's checkpoint "
                        "does not hold the save with flag 2 set and the chamber wrapping "
                        "(exit ${result}): ${played}${errors}")
endif()
execute_process(
    COMMAND ${RUNNER} --continue-level 4 --store-dir ${STORE} --frames 3
            --trace game.roomx,game.roomy,obj.flags[2],editor.level[39].warpdir,map.warpx
    RESULT_VARIABLE result OUTPUT_VARIABLE continued ERROR_VARIABLE errors)
# The continue starts from the document (frame 1: no wrap); the room's box makes the change on
# the first frames of play.
if(NOT result EQUAL 0 OR NOT continued MATCHES "^1 119 101 1 0 0\n.*\n3 119 101 1 1 1\n$")
    message(FATAL_ERROR "continued from the chamber's checkpoint, the chamber does not wrap at "
                        "once (exit ${result}): ${continued}${errors}")
endif()
