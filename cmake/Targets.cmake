# Sets `result` to the sources below `folder`, less those that match the EXCLUDE expression.
function(zelto_sources result folder)
    cmake_parse_arguments(ARG "" EXCLUDE "" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "^${ARG_EXCLUDE}")
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

set(ZELTO_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${ZELTO_EMPTY_SOURCE} CONTENT "")

function(zelto_precompiled_header name header)
    add_library(${name} OBJECT ${ZELTO_EMPTY_SOURCE})
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

zelto_precompiled_header(common_header ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
set(ZELTO_HEADER common_header)

function(zelto_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES} ${ZELTO_EMPTY_SOURCE})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM ${ZELTO_HEADER})
endfunction()

# Adds a program to the target `group`; a folder without sources makes none.
function(zelto_program name group)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    if(NOT ARG_SOURCES)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM ${ZELTO_HEADER})
    add_dependencies(${group} ${name})
endfunction()

function(zelto_link_folder folder link)
    file(RELATIVE_PATH target ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/${folder})
    file(CREATE_LINK ${target} ${PROJECT_BINARY_DIR}/${link} SYMBOLIC)
endfunction()
