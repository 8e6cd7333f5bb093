# Only the preset "fuzz" has this program: it needs the game built with libFuzzer's coverage.
if(PELMO_SANITIZE MATCHES "fuzzer")
    pelmo_objects(pelmo-fuzz-targets fuzz/*.cpp)
    pelmo_program(pelmo-fuzz fuzz/main.cpp pelmo-fuzz-targets pelmo-driver)
    target_include_directories(pelmo-fuzz PRIVATE tests)
    target_link_options(pelmo-fuzz PRIVATE -fsanitize=fuzzer)
endif()
