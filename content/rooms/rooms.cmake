# Every room source, one per room, named by its world room: whatever .room file lies in a folder
# here is a room of the game. The room compiler turns them into the tables the level-data
# classes read; the room checker reads them too.
file(GLOB QOPPLE_ROOM_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*/*.room")
list(SORT QOPPLE_ROOM_SOURCES)
