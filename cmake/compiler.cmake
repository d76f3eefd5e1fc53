set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Option structs are filled with designated initialisers that leave most fields to their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -pthread)
# The same float results at every optimisation level, so that a seeded run repeats everywhere.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)
include_directories(${PROJECT_SOURCE_DIR})

# Optimisation goes where the frame time is spent, and where a first visit to a scene spends its load: content's
# models are built then. Tests are built for compile speed.
set(OPTIMISE_FAST -O2)
set(OPTIMISE_LIGHT -Og)
set(OPTIMISE_PLAIN -O0)

if(PEBBLEBROOK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    set(OPTIMISE_FAST -O1)
    set(OPTIMISE_LIGHT -O0)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
