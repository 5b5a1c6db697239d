# quillbay_big_resources(NAME QRC <lists...> [OPTIONS <rcc options...>] [DEPENDS <files...>])
# Puts resources into an object file by rcc's big-resources mode: --pass 1
# writes a small C++ file that is compiled as usual, --pass 2 writes the data
# into the compiled object. So no C++ source of the data is made or compiled.
# Programs link the interface library NAME_object.
function(quillbay_big_resources name)
  cmake_parse_arguments(PARSE_ARGV 1 big "" "" "QRC;OPTIONS;DEPENDS")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}_pass1.cpp)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}${CMAKE_CXX_OUTPUT_EXTENSION})
  add_custom_command(
    OUTPUT ${source}
    COMMAND Qt6::rcc ${big_OPTIONS} --name ${name} --pass 1 --output ${source} ${big_QRC}
    DEPENDS ${big_QRC} ${big_DEPENDS} Qt6::rcc
    COMMENT "Listing the resources of ${name}"
    VERBATIM)
  add_library(${name}_pass1 OBJECT ${source})
  set_target_properties(${name}_pass1 PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name}_pass1 PRIVATE Qt6::Core)
  add_custom_command(
    OUTPUT ${object}
    COMMAND Qt6::rcc ${big_OPTIONS} --name ${name} --pass 2
            --temp $<TARGET_OBJECTS:${name}_pass1> --output ${object} ${big_QRC}
    DEPENDS ${name}_pass1 $<TARGET_OBJECTS:${name}_pass1> ${big_QRC} ${big_DEPENDS} Qt6::rcc
    COMMENT "Writing the resources of ${name}"
    VERBATIM)
  add_custom_target(${name} DEPENDS ${object})
  add_library(${name}_object INTERFACE)
  add_dependencies(${name}_object ${name})
  target_link_libraries(${name}_object INTERFACE ${object} Qt6::Core)
endfunction()
