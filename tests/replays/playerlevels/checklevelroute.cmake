# Holds a shipped level's route log, as qopple-levelsolve wrote it beside the replay, to the bars a
# designed level keeps: on the critical path a median rating of 1 and no room above 2, and no
# stretch of the route longer than 20 s (600 frames) from one checkpoint to the next.
# -DROUTE=level_NN.route -DFRAMES=F (the replay's length)
file(READ ${ROUTE} log)
if(NOT log MATCHES "\n# route ([0-9]+) frames")
    message(FATAL_ERROR "${ROUTE} has no route summary")
endif()
if(NOT CMAKE_MATCH_1 EQUAL FRAMES)
    message(FATAL_ERROR "${ROUTE} is of a route of ${CMAKE_MATCH_1} frames, not the replay's ${FRAMES}")
endif()
if(NOT log MATCHES "\n# critical path: median rating ([0-9]+), highest ([0-9]+)\n")
    message(FATAL_ERROR "${ROUTE} has no ratings of the critical path")
endif()
if(NOT CMAKE_MATCH_1 EQUAL 1 OR CMAKE_MATCH_2 GREATER 2)
    message(FATAL_ERROR "the critical path rates median ${CMAKE_MATCH_1}, highest "
                        "${CMAKE_MATCH_2}: a median of 1 and none above 2 are wanted")
endif()
if(NOT log MATCHES "\n# longest play without a checkpoint: ([0-9]+) frames")
    message(FATAL_ERROR "${ROUTE} has no longest stretch without a checkpoint")
endif()
if(CMAKE_MATCH_1 GREATER 600)
    message(FATAL_ERROR "the route plays ${CMAKE_MATCH_1} frames without a checkpoint, over 20 s")
endif()
