# Every room source, one per room, named by its world room. The room compiler turns them into
# the rows the level-data classes push; the room checker reads them too.
set(QOPPLE_ROOM_SOURCES "")
foreach(room
    ship/102-110 ship/102-111 ship/103-110 ship/103-111 ship/104-110 ship/104-111
    station/110-105 station/110-106 station/110-107 station/111-105 station/111-106
    station/111-107 station/112-103 station/112-104 station/112-105 station/112-106
    station/112-107 station/113-103 station/113-104 station/113-105 station/113-106
    station/113-107 station/114-103 station/114-104 station/114-105 station/114-106
    station/114-107 station/115-103 station/115-104 station/115-105 station/115-106
    station/115-107 station/116-106 station/116-107 station/117-107 station/118-107
)
    list(APPEND QOPPLE_ROOM_SOURCES "${CMAKE_CURRENT_LIST_DIR}/${room}.room")
endforeach()
