# Level 8's event, the vault shaft (room 8,4): its switch sets flag 5 and the change gives the
# shaft warpdir 2, so a fall through its floor comes in again at its deckhead, down past the
# ledge with the trinket. The certificate must prove the room both ways: no row of the room
# before the change takes the trinket (but the rows from its top edge itself, which only the
# drop fold above would lead to, and that room wraps up-down, so no one crosses it), and a row
# after it does. Then the switch is pressed in the shaft and its checkpoint passed, which saves
# the level with flag 5 set; a continue from that store reloads the document, which holds no
# wrap, and the shaft must wrap again at once.
# -DRUNNER=qopple-headless -DSTORE=folder -DPROOF=level_08.proof
file(STRINGS ${PROOF} rows REGEX "^room 8,4 ")
set(before 0)
set(after 0)
foreach(row ${rows})
    # What the row leads to, after its way in (which may name a trinket taken before).
    string(REGEX REPLACE "^[^:]*: " "" facts "${row}")
    if(row MATCHES "^room 8,4 with flags 5 from " OR row MATCHES "^room 8,4 from after flag 5")
        if(facts MATCHES "trinket")
            math(EXPR after "${after} + 1")
        endif()
    elseif(NOT row MATCHES "^room 8,4 from T " AND NOT row MATCHES "^room 8,4 from after trinket")
        math(EXPR before "${before} + 1")
        if(facts MATCHES "trinket")
            message(FATAL_ERROR "before the change the ledge's trinket is taken: ${row}")
        endif()
    endif()
endforeach()
if(before EQUAL 0 OR after EQUAL 0)
    message(FATAL_ERROR "the certificate lacks the shaft before (${before} rows) or after the "
                        "change (${after} rows that take the trinket)")
endif()

file(REMOVE_RECURSE ${STORE})
file(MAKE_DIRECTORY ${STORE})
file(WRITE ${STORE}/press.input "3 BUTTON_100 1\n4 BUTTON_100 0\n8 BUTTON_21 1\n16 BUTTON_21 0\n")
execute_process(
    COMMAND ${RUNNER} --play-level 8 --room 108,104 --player 219,201 --store-dir ${STORE}
            --input ${STORE}/press.input --frames 30
            --trace game.saverx,game.savery,obj.flags[5],map.warpy --trace-every 30
    RESULT_VARIABLE result OUTPUT_VARIABLE played ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT played MATCHES "^30 108 104 1 1\n$")
    message(FATAL_ERROR "the switch pressed and the checkpoint passed, the shaft's checkpoint "
                        "does not hold the save with flag 5 set and the shaft wrapping "
                        "(exit ${result}): ${played}${errors}")
endif()
execute_process(
    COMMAND ${RUNNER} --continue-level 8 --store-dir ${STORE} --frames 3
            --trace game.roomx,game.roomy,obj.flags[5],editor.level[88].warpdir,map.warpy
    RESULT_VARIABLE result OUTPUT_VARIABLE continued ERROR_VARIABLE errors)
# The continue starts from the document (frame 1: no wrap); the room's box makes the change on
# the first frames of play.
if(NOT result EQUAL 0 OR NOT continued MATCHES "^1 108 104 1 0 0\n.*\n3 108 104 1 2 1\n$")
    message(FATAL_ERROR "continued from the shaft's checkpoint, the shaft does not wrap at "
                        "once (exit ${result}): ${continued}${errors}")
endif()
