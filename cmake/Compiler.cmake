if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 miscompiles coroutines. Use clang 16, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(PELMO_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")

add_library(pelmo-settings INTERFACE)
target_include_directories(pelmo-settings INTERFACE src tools)
target_compile_definitions(pelmo-settings INTERFACE PELMO_VERSION="${PROJECT_VERSION}" GLM_FORCE_CTOR_INIT)
# Contracted multiply-adds would make a stored route depend on the processor.
target_compile_options(pelmo-settings INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
    "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")

# With lazy binding, each of the route finder's copies of the process would look up the same symbols again.
target_link_options(pelmo-settings INTERFACE LINKER:-z,now)

# The JSON library checks its own invariants in every value that it makes or drops: a tenth of reading a level. The
# sanitized builds keep the checks.
if(NOT PELMO_SANITIZE)
    target_compile_options(pelmo-settings INTERFACE "-DJSON_ASSERT(x)=static_cast<void>(0)")
endif()

if(PELMO_SANITIZE)
    target_compile_options(pelmo-settings INTERFACE
        -fsanitize=${PELMO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_definitions(pelmo-settings INTERFACE _GLIBCXX_ASSERTIONS PELMO_SANITIZED)
    target_link_options(pelmo-settings INTERFACE -fsanitize=${PELMO_SANITIZE})
endif()
