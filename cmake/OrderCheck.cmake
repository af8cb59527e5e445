# Fails where the order of a day or of a night is written outside the rules:
# a scene that calls one of their steps itself, instead of through rules/day.h
# and rules/night.h, or a benchmark that includes a scene (it may name one).
#   cmake -DROOT=<a tree with src/scripts and bench> -P OrderCheck.cmake
set(STEPS cancelEvent advanceCalendarDay recountBoxersOnContract dailyBoxerPass bookMondayEvent closeFightOffer
          shiftEventQueue resetFightConditions applyBoutResult boutSnapshot isCardFull)

if(NOT ROOT)
  message(FATAL_ERROR "OrderCheck: pass -DROOT=<the tree holding src/scripts and bench>")
endif()
list(JOIN STEPS "|" steps)
set(edge "[^A-Za-z0-9_]")
set(faults "")

file(GLOB_RECURSE scenes RELATIVE ${ROOT} ${ROOT}/src/scripts/*.h ${ROOT}/src/scripts/*.cpp)
foreach(f IN LISTS scenes)
  # A line with a semicolon comes back in pieces; the piece with the step is enough.
  file(STRINGS ${ROOT}/${f} pieces REGEX "(^|${edge})(${steps})(${edge}|$)")
  foreach(piece IN LISTS pieces)
    if(piece MATCHES "(^|${edge})(${steps})(${edge}|$)")
      string(STRIP "${piece}" text)
      string(APPEND faults "  ${f}: ${CMAKE_MATCH_2} (a step of the day or the night): ${text}\n")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE benches RELATIVE ${ROOT} ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp)
foreach(f IN LISTS benches)
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"scripts/")
  foreach(line IN LISTS lines)
    if(line MATCHES "\"(scripts/[^\"]+)\"" AND NOT CMAKE_MATCH_1 STREQUAL "scripts/scene_names.h")
      string(APPEND faults "  ${f}: #include \"${CMAKE_MATCH_1}\" (a benchmark measures the rules, not a scene)\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "The day's and the night's order is written again outside rules/day.h and rules/night.h:\n"
                      "${faults}")
endif()
