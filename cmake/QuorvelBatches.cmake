# Batched compiles: each target's sources are compiled in batches of eight, one file including
# them, so that the headers (Qt's, GoogleTest's, ours) are parsed and their inline code emitted
# once per batch instead of once per source. CMake's own unity build does the same, but its batch
# files include the sources by absolute path, so the compiler cache misses them in every fresh
# clone; these include them by a path relative to the batch file, the same in every clone.
option(QUORVEL_BATCHED "Compile each target's sources in batches of eight" OFF)
set(QUORVEL_BATCH_SIZE 8)

# Called by quorvel_target_options for every target; the batches are made once all targets have
# their sources (quorvel_make_batches at the end of the top-level CMakeLists.txt).
function(quorvel_batch_later target)
    if(QUORVEL_BATCHED)
        set_property(GLOBAL APPEND PROPERTY QUORVEL_BATCHED_TARGETS ${target})
    endif()
endfunction()

function(quorvel_batch_target target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(batch_dir ${CMAKE_BINARY_DIR}/batches/${target})
    set(batched "")
    foreach(source IN LISTS sources)
        if(source MATCHES "\\$<" OR NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE
                   OUTPUT_VARIABLE absolute)
        # Generated sources (resources, moc) stay on their own.
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${absolute} NORMALIZE in_sources)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${absolute} NORMALIZE in_build)
        if(in_sources AND NOT in_build)
            list(APPEND batched ${absolute})
        endif()
    endforeach()
    list(LENGTH batched count)
    if(count LESS 2)
        return()
    endif()
    set(index 0)
    set(content "")
    set(in_batch 0)
    foreach(absolute IN LISTS batched)
        cmake_path(RELATIVE_PATH absolute BASE_DIRECTORY ${batch_dir} OUTPUT_VARIABLE relative)
        string(APPEND content "#include \"${relative}\"\n")
        set_source_files_properties(${absolute} TARGET_DIRECTORY ${target}
                                    PROPERTIES HEADER_FILE_ONLY ON)
        math(EXPR in_batch "${in_batch} + 1")
        if(in_batch EQUAL QUORVEL_BATCH_SIZE)
            quorvel_write_batch(${target} ${batch_dir}/batch_${index}.cpp "${content}")
            math(EXPR index "${index} + 1")
            set(content "")
            set(in_batch 0)
        endif()
    endforeach()
    if(in_batch GREATER 0)
        quorvel_write_batch(${target} ${batch_dir}/batch_${index}.cpp "${content}")
    endif()
endfunction()

function(quorvel_write_batch target file content)
    # Written only when its text changes, so that configuring again compiles nothing.
    file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
    set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${file})
endfunction()

function(quorvel_make_batches)
    get_property(targets GLOBAL PROPERTY QUORVEL_BATCHED_TARGETS)
    foreach(target IN LISTS targets)
        quorvel_batch_target(${target})
    endforeach()
endfunction()
