# Plays a player level's committed replay with the runner in a fresh store folder and holds it to
# its ending: the digests recorded beside it, the level list up after the last frame with every
# crewmate rescued and no death, and the level's score in the store "qopple_levelstats" (its
# name with the separator, and 3: every trinket found).
# -DRUNNER=qopple-headless -DLEVEL=N|FILE@N -DNAME=N (the level's name in the score table)
# -DINPUT=... -DDIGEST=... -DFRAMES=F -DSTORE=folder
file(REMOVE_RECURSE ${STORE})
file(MAKE_DIRECTORY ${STORE})
execute_process(
    COMMAND ${RUNNER} --play-level ${LEVEL} --store-dir ${STORE} --input ${INPUT}
            --frames ${FRAMES} --check-digests ${DIGEST}
            --trace game.gamestate,game.currentmenuname,game.crewmates,map.customcrewmates,game.deathcounts
            --trace-every ${FRAMES}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the replay failed (exit ${result}): ${errors}")
endif()
if(NOT output MATCHES "^${FRAMES} 1 \"levellist\" ([0-9]+) ([0-9]+) 0\n$"
   OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "the replay does not end on the level list with every crewmate "
                        "rescued and no death: ${output}")
endif()
file(READ ${STORE}/qopple_levelstats stats)
foreach(entry "\"customlevelstats\" = \"${NAME}|\"" "\"customlevelscore\" = \"3,\"")
    string(FIND "${stats}" "${entry}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "qopple_levelstats lacks ${entry}:\n${stats}")
    endif()
endforeach()
