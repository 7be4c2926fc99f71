# Every compile goes through ccache when it is installed. The cache lives in ccache's own folder
# (~/.cache/ccache), outside the work tree, so a fresh clone on the same machine reuses it: the
# base folder makes the paths it hashes relative to the clone, and the working folder is left out
# of the hash. Each compiler is hashed by its own binary, so every toolchain keeps its own entries.
option(QUORVEL_CCACHE "Compile through ccache when it is installed" ON)

if(QUORVEL_CCACHE AND NOT MSVC)
    find_program(QUORVEL_CCACHE_PROGRAM ccache)
    if(QUORVEL_CCACHE_PROGRAM)
        set(quorvel_launcher
            env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=12G
                ${QUORVEL_CCACHE_PROGRAM})
        set(CMAKE_C_COMPILER_LAUNCHER ${quorvel_launcher})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${quorvel_launcher})
    endif()
endif()
