if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 frees the temporaries of a co_await twice. Build with clang: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

set(LARKSPIN_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(LARKSPIN_SANITIZERS)
    add_compile_options(-fsanitize=${LARKSPIN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LARKSPIN_SANITIZERS})
endif()

# Coverage for libFuzzer everywhere, and the fuzz-* programs of tests/. It needs a sanitizer build.
option(LARKSPIN_FUZZ "Build the fuzz-* programs" OFF)
if(LARKSPIN_FUZZ)
    # Clang 14 cannot place the function sanitizer's prologue data beside the coverage counters.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
