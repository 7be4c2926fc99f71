# Compiler settings shared by every Quorvel target: call quorvel_target_options(<target>).

if(QUORVEL_SANITIZE)
    if(MSVC)
        add_compile_options(/fsanitize=address)
    else()
        add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                            -fno-sanitize-recover=undefined)
        add_link_options(-fsanitize=address,undefined)
    endif()
endif()

# Every target is instrumented for coverage-guided fuzzing; only the fuzz targets link libFuzzer.
if(QUORVEL_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: configure with the fuzz preset")
    endif()
    # clang 14 cannot emit the function-type check's prologue for coroutines under coverage
    # instrumentation ("Cannot represent a difference across sections"), so that one check is off.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

function(quorvel_target_options target)
    quorvel_batch_later(${target})
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8 /Zc:__cplusplus)
        if(QUORVEL_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                                 -Wnon-virtual-dtor -Wconversion)
        # In a batched build every source but the batch file counts as included, and GCC then
        # takes a coroutine frame holding an anonymous-namespace type for a header's leak.
        if(QUORVEL_BATCHED AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
        if(QUORVEL_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()
