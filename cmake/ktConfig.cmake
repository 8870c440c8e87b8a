# The kt window toolkit, installed: link kt::kt. The program that links it
# defines AppWindowProc, the window procedure of every top-level window.
include(${CMAKE_CURRENT_LIST_DIR}/ktTargets.cmake)
