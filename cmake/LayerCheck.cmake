# Fails on an include that goes the wrong way between the layers of src/:
# a file may include headers of its own layer and of the layers it uses.
#   cmake -DSRC=<src dir> -P LayerCheck.cmake
# SDL is included only by the engine's SDL backend and the game's main.
cmake_minimum_required(VERSION 3.22)
set(LAYERS engine model rules saves fight ui scripts app)

# The layers each layer may use. saves, fight and ui stand side by side on the
# rules: none of them uses another.
set(USES_engine "")
set(USES_model engine)
set(USES_rules model engine)
set(USES_saves rules model engine)
set(USES_fight rules model engine)
set(USES_ui rules model engine)
set(USES_scripts saves fight ui rules model engine)
set(USES_app scripts saves fight ui rules model engine)
# The program sits on the game's layers but never on the driver's.
set(USES_main scripts saves fight ui rules model engine)

# The layer of a path under src/ (or of an include written as it).
function(layer_of path out)
  if(path STREQUAL "main.cpp")
    set(${out} main PARENT_SCOPE)
  elseif(path MATCHES "^([a-z_]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

if(NOT SRC)
  message(FATAL_ERROR "LayerCheck: pass -DSRC=<the src folder>")
endif()
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults "")
foreach(f IN LISTS files)
  layer_of("${f}" from)
  if(NOT from STREQUAL "main" AND NOT from IN_LIST LAYERS)
    string(APPEND faults "  ${f}: not in any layer (${LAYERS})\n")
    continue()
  endif()
  file(STRINGS ${SRC}/${f} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(inc ${CMAKE_MATCH_1})
      layer_of("${inc}" to)
      if(NOT to IN_LIST LAYERS)
        continue()  # a header beside the file, or not ours
      endif()
      if(NOT to STREQUAL from AND NOT to IN_LIST USES_${from})
        string(APPEND faults "  ${f}: #include \"${inc}\" (${from} may not use ${to})\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(SDL[^>]*)>")
      if(NOT f MATCHES "^engine/sdl/" AND NOT f STREQUAL "main.cpp")
        string(APPEND faults "  ${f}: #include <${CMAKE_MATCH_1}> (only engine/sdl and main call SDL)\n")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Wrong-way includes between layers (${LAYERS}):\n${faults}")
endif()
