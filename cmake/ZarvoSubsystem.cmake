# zarvo_subsystem(<name> [DEPENDS <subsystem>...] [LIBS <target>...]
#                 [BENCH <benchmark-target>] [TEST_LIBS <target>...])
#
# Declares the add-on subsystem in the calling folder (addon/src/<name>):
#
#   zarvo_<name>   a static library of every .cpp of the folder and of its
#                  subfolders other than tests/, bench/ and plan/ (found by glob: new
#                  files need no change here). The folder `zarvo` makes
#                  `zarvo_addon`, the whole add-on. It links the SDK surface
#                  and the subsystems named in DEPENDS, nothing else: its
#                  sources see `<name>/...` and `<dep>/...` and the SDK
#                  headers only, so an include of another subsystem or of a
#                  host internal fails to compile.
#
#                  Headers under a `detail/` folder of a subsystem (at any
#                  depth: `<name>/detail/`, `<name>/plan/detail/`) are its
#                  own: its library, tests, benchmarks and plan drawers see
#                  the whole folder (the private include root, a link to
#                  it), other subsystems see the public include root, a
#                  mirror of the folder's headers outside `detail/` (links,
#                  remade at every configure from a CONFIGURE_DEPENDS glob,
#                  so a new header needs no change here). An include of
#                  another subsystem's `<dep>/detail/...` fails to compile.
#
#                  The folder's includes do not climb: a `..` step or an
#                  absolute path would reach past the include roots (say
#                  "../geometry/detail/..." from a folder beside geometry's),
#                  so the build refuses it before compiling any of the
#                  folder's targets (zarvo_climbing_include_check).
#   <name>_tests   when tests/*.cpp exist: a GoogleTest program of them,
#                  linking the library, TEST_LIBS (by default
#                  zarvo_addon_entry: the driver with this add-on to load),
#                  zarvo_driver_strict (a fault a driver session still holds
#                  at its end fails the test), GTest/GMock, Boost headers and
#                  jsoncpp.
#   <BENCH>        when bench/*.cpp exist: a Google Benchmark program of them
#                  (default name <name>_bench), linking as the tests do.
function(zarvo_subsystem name)
  cmake_parse_arguments(ARG "" "BENCH" "DEPENDS;LIBS;TEST_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  zarvo_subsystem_target(${name} target)

  # Each subsystem's headers are reached as "<name>/..." through include
  # roots of its own, so a subsystem sees only the ones it links: its own
  # code the private root, the subsystems linking it the public one.
  zarvo_subsystem_include_roots(${name} ${dir} private_root public_root)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${dir}/(tests|bench|plan)/")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PRIVATE ${private_root} INTERFACE $<BUILD_INTERFACE:${public_root}>)
  set_target_properties(${target} PROPERTIES ZARVO_PRIVATE_INCLUDE_ROOT ${private_root})
  set(deps)
  foreach(dep ${ARG_DEPENDS})
    zarvo_subsystem_target(${dep} dep_target)
    list(APPEND deps ${dep_target})
  endforeach()
  target_link_libraries(${target} PUBLIC zarvo_sdk ${deps} ${ARG_LIBS})
  zarvo_climbing_include_check(${target} FOLDER ${dir})

  if(NOT ARG_TEST_LIBS)
    set(ARG_TEST_LIBS zarvo_addon_entry)
  endif()
  if(ZARVO_BUILD_TESTS)
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
    if(tests)
      add_executable(${name}_tests ${tests})
      target_include_directories(${name}_tests PRIVATE ${private_root} ${dir}/tests)
      target_link_libraries(${name}_tests PRIVATE ${target} ${ARG_TEST_LIBS} zarvo_driver_strict
                            GTest::gtest_main GTest::gmock Boost::headers PkgConfig::JSONCPP)
      target_compile_definitions(${name}_tests PRIVATE ZARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      add_dependencies(${name}_tests ${target}_includes)
      gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 120 PROPERTIES LABELS ${name})
    endif()
  endif()
  if(ZARVO_BUILD_BENCHMARKS)
    file(GLOB benches CONFIGURE_DEPENDS ${dir}/bench/*.cpp)
    if(benches)
      if(NOT ARG_BENCH)
        set(ARG_BENCH ${name}_bench)
      endif()
      add_executable(${ARG_BENCH} ${benches})
      target_include_directories(${ARG_BENCH} PRIVATE ${private_root})
      target_link_libraries(${ARG_BENCH} PRIVATE ${target} ${ARG_TEST_LIBS} benchmark::benchmark Boost::headers)
      target_compile_definitions(${ARG_BENCH} PRIVATE ZARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      add_dependencies(${ARG_BENCH} ${target}_includes)
    endif()
  endif()
endfunction()

# zarvo_plan_drawers(<name>)
#
# Declares the plan drawers of the module in the calling folder: the static
# library zarvo_<name>_plan of plan/*.cpp, which draws the module's library
# parts in the driver's plan picture. It links the module's library (its part
# names and readers) and the drawing interface of the driver (PartDrawing.hpp,
# nothing else of the host), and is no part of the add-on: the add-on's test
# glue (zarvo_addon_entry) registers every module's drawers for the programs
# that run the add-on in the driver.
function(zarvo_plan_drawers name)
  zarvo_subsystem_target(${name} module)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/plan/*.cpp)
  add_library(${module}_plan STATIC ${sources})
  get_target_property(private_root ${module} ZARVO_PRIVATE_INCLUDE_ROOT)
  target_include_directories(${module}_plan PRIVATE ${private_root})
  target_link_libraries(${module}_plan PUBLIC ${module} zarvo_plan_drawing)
  add_dependencies(${module}_plan ${module}_includes)
  set_property(GLOBAL APPEND PROPERTY ZARVO_PLAN_DRAWERS ${module}_plan)
endfunction()

# zarvo_climbing_include_check(<target> FOLDER <folder> | FILE <source>)
#
# Makes <target> wait for <target>_includes, a check that no #include of the
# folder's sources and headers (at any depth), or of the one source, climbs
# out of its folder (cmake/ZarvoClimbingIncludes.cmake); the build of
# <target> fails naming each include that does. The check runs again when
# one of those files changes.
function(zarvo_climbing_include_check target kind path)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ZarvoClimbingIncludes.cmake)
  if(kind STREQUAL "FOLDER")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.h ${path}/*.hpp ${path}/*.inl)
  else()
    set(files ${path})
  endif()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -D${kind}=${path} -DSTAMP=${stamp} -P ${script}
                     DEPENDS ${files} ${script}
                     COMMENT "Checking that the includes of ${target} do not climb out of their folder"
                     VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# The library target of a subsystem folder.
function(zarvo_subsystem_target name out)
  if(name STREQUAL "zarvo")
    set(${out} zarvo_addon PARENT_SCOPE)
  else()
    set(${out} zarvo_${name} PARENT_SCOPE)
  endif()
endfunction()

# zarvo_subsystem_include_roots(<name> <folder> <private-out> <public-out>)
#
# Makes (at every configure) the two include roots of the subsystem <name> in
# <folder> and gives their paths:
#   private   <private>/<name>, a link to the whole folder;
#   public    <public>/<name>/..., a link to each header of the folder that is
#             not under a `detail/` folder, in the folder's own tree.
# The header list is a CONFIGURE_DEPENDS glob: a header added, moved or
# removed makes the build configure again, and the mirror is made anew.
function(zarvo_subsystem_include_roots name dir private_out public_out)
  set(root ${CMAKE_BINARY_DIR}/addon-include/${name})

  file(MAKE_DIRECTORY ${root}/private)
  file(REMOVE ${root}/private/${name})
  file(CREATE_LINK ${dir} ${root}/private/${name} SYMBOLIC)

  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.h ${dir}/*.hpp ${dir}/*.inl)
  list(FILTER headers EXCLUDE REGEX "(^|/)detail/")
  file(REMOVE_RECURSE ${root}/public)
  foreach(header ${headers})
    get_filename_component(folder ${root}/public/${name}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${dir}/${header} ${root}/public/${name}/${header} SYMBOLIC)
  endforeach()

  set(${private_out} ${root}/private PARENT_SCOPE)
  set(${public_out} ${root}/public PARENT_SCOPE)
endfunction()
