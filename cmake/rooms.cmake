# plover_room(<name> SOURCES ... [USES ...])
# A folder of the architecture: a static library whose links say what it may use.
function(plover_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "SOURCES;USES")
  add_library(${name} STATIC ${room_SOURCES})
  target_link_libraries(${name} PUBLIC ${room_USES})
endfunction()

# plover_plugin(<file name> ROOM <name> SOURCES ...)
# A plug-in: its room, which tests can link as well, inside a library with the four exports.
function(plover_plugin name)
  cmake_parse_arguments(PARSE_ARGV 1 plugin "" "ROOM" "SOURCES")
  add_library(${plugin_ROOM} OBJECT ${plugin_SOURCES})
  target_link_libraries(${plugin_ROOM} PUBLIC analysis)

  set(exports ${PROJECT_SOURCE_DIR}/cmake/plugin_exports.map)
  add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/framework/dll_exports.cpp)
  target_link_libraries(${name} PRIVATE ${plugin_ROOM})
  target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
  set_target_properties(${name} PROPERTIES PREFIX "" LINK_DEPENDS ${exports})
endfunction()
