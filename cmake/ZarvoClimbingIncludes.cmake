# cmake -DFOLDER=<folder> [-DSTAMP=<file>] -P ZarvoClimbingIncludes.cmake
# cmake -DFILE=<source> [-DSTAMP=<file>] -P ZarvoClimbingIncludes.cmake
#
# Refuses an #include that climbs out of the including file's folder: a path
# with a `..` step or an absolute path. The include roots give a subsystem
# its own headers and the public headers of the subsystems it links
# ("<name>/..."), and a header beside the including file is found as it is;
# a climbing path would reach past them, to another subsystem's `detail/`
# headers or to a subsystem it does not link, so it is refused as those are.
# Scans every source and header of FOLDER (at any depth) or the one FILE;
# on success touches STAMP, else fails naming each climbing include.
cmake_minimum_required(VERSION 3.22)

if(DEFINED FILE)
  set(files ${FILE})
elseif(DEFINED FOLDER)
  file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h ${FOLDER}/*.hpp ${FOLDER}/*.inl)
else()
  message(FATAL_ERROR "ZarvoClimbingIncludes.cmake: give -DFOLDER=<folder> or -DFILE=<source>")
endif()

set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]*)[\">]")
set(refused "")
foreach(file ${files})
  file(STRINGS ${file} includes REGEX "${include_line}")
  foreach(include IN LISTS includes)
    string(REGEX MATCH "${include_line}" _ "${include}")
    set(path "${CMAKE_MATCH_1}")
    if(path MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)" OR path MATCHES "^([/\\\\]|[A-Za-z]:)")
      # The line number, for the message: the lines before the first one
      # naming this path.
      file(READ ${file} text)
      string(FIND "${text}" "${path}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks line)
      math(EXPR line "${line} + 1")
      string(APPEND refused "\n  ${file}:${line}: #include \"${path}\" climbs out of its folder")
    endif()
  endforeach()
endforeach()

if(refused)
  message(FATAL_ERROR "An include climbs out of its folder; include a subsystem's public header as "
                      "\"<name>/...\" (its `detail/` headers stay its own):${refused}")
endif()
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
