# Every source file below the given folders: adding a file needs no edit of the build.
function(orvanta_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(orvanta_configure target optimisation)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src
                                                ${PROJECT_BINARY_DIR}/generated)
    target_compile_options(${target} PRIVATE ${optimisation})
    target_precompile_headers(${target} PRIVATE <precompiled.h>)
    target_link_libraries(${target} PUBLIC fmt::fmt)
endfunction()

# A layer is a static library that is always linked whole: behaviours register themselves, and
# often nothing but a scene file names them. Link to `<name>`; configure `<name>_code`.
function(orvanta_layer name)
    cmake_parse_arguments(arg "" OPTIMISE "FOLDERS;USES;PRIVATE" ${ARGN})
    orvanta_sources(sources ${arg_FOLDERS})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    if(NOT sources)
        return()
    endif()
    add_library(${name}_code STATIC ${sources})
    orvanta_configure(${name}_code ${arg_OPTIMISE})
    target_link_libraries(${name}_code PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
endfunction()

function(orvanta_program name)
    cmake_parse_arguments(arg "" OPTIMISE "SOURCES;USES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_compile_options(${name} PRIVATE ${arg_OPTIMISE})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
