# Each folder under a package's tests/ is one GoogleTest executable named after the folder.
# A folder named `syntax` links only the front end, so it builds on its own.
function(tolv_add_test_suites tests_dir library)
    file(GLOB suite_dirs LIST_DIRECTORIES true ${tests_dir}/*)
    foreach(suite_dir ${suite_dirs})
        if(NOT IS_DIRECTORY ${suite_dir})
            continue()
        endif()
        file(GLOB_RECURSE suite_sources CONFIGURE_DEPENDS ${suite_dir}/*.cpp)
        if(NOT suite_sources)
            continue()
        endif()
        get_filename_component(suite ${suite_dir} NAME)
        set(target tolv_${suite}_tests)
        add_executable(${target} ${suite_sources})
        if(suite STREQUAL "syntax")
            target_link_libraries(${target} PRIVATE tolv_syntax)
        else()
            target_link_libraries(${target} PRIVATE ${library})
        endif()
        target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
        target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
        target_compile_definitions(${target} PRIVATE
            TOLV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TOLV_TEST_DATA="${suite_dir}/data")
        # Some suites list their cases from folders under data/ when they start, and the list of
        # tests is taken after linking: a folder that gains or loses an entry relinks the suite.
        if(IS_DIRECTORY ${suite_dir}/data)
            file(GLOB_RECURSE data_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS
                 ${suite_dir}/data/*)
            set(data_folders ${suite_dir}/data)
            foreach(entry ${data_entries})
                if(IS_DIRECTORY ${entry})
                    list(APPEND data_folders ${entry})
                endif()
            endforeach()
            set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${data_folders})
        endif()
        # Parameter values print as byte dumps with addresses; the index keeps names stable.
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endforeach()
endfunction()

# Each .cpp under bench/ is one Google Benchmark program. The tests run each once, briefly, so
# they keep building and running; a benchmark that reports an error fails its test. Where a corpus
# folder is given, the corpus benchmarks get its modules as their corpus.
#   tolv_add_benchmarks(bench-dir library [corpus-dir])
function(tolv_add_benchmarks bench_dir library)
    set(environment)
    if(ARGC GREATER 2)
        file(GLOB corpus_files CONFIGURE_DEPENDS ${ARGV2}/*.tsx)
        list(JOIN corpus_files "\n" corpus_lines)
        set(corpus_list ${CMAKE_BINARY_DIR}/generated/bench_smoke_corpus.txt)
        file(WRITE ${corpus_list} "${corpus_lines}\n")
        set(environment TOLV_CORPUS_LIST=${corpus_list})
    endif()
    file(GLOB bench_sources CONFIGURE_DEPENDS ${bench_dir}/*.cpp)
    foreach(source ${bench_sources})
        get_filename_component(name ${source} NAME_WE)
        add_executable(bench_${name} ${source})
        target_link_libraries(bench_${name} PRIVATE ${library} benchmark::benchmark_main)
        add_test(NAME bench_${name} COMMAND bench_${name} --benchmark_min_time=0.001)
        set_tests_properties(bench_${name} PROPERTIES
            ENVIRONMENT "${environment}"
            FAIL_REGULAR_EXPRESSION "ERROR OCCURRED" TIMEOUT 300)
    endforeach()
endfunction()

# Whether libFuzzer links here: with clang, when compiler-rt's fuzzer library is installed.
function(tolv_libfuzzer_available available)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(${available} FALSE PARENT_SCOPE)
        return()
    endif()
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
    check_cxx_source_compiles([[
        #include <cstddef>
        #include <cstdint>
        extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
    ]] TOLV_HAVE_LIBFUZZER)
    if(NOT TOLV_HAVE_LIBFUZZER)
        set(libfuzzer "libFuzzer (Debian package libclang-rt-14-dev)")
        if(TOLV_FUZZING)
            message(FATAL_ERROR "TOLV_FUZZING needs ${libfuzzer}")
        endif()
        tolv_test_unavailable("the fuzz targets' libFuzzer builds" "${libfuzzer}")
    endif()
    set(${available} ${TOLV_HAVE_LIBFUZZER} PARENT_SCOPE)
endfunction()

# Each .cpp under fuzz/ (but the standalone driver) defines LLVMFuzzerTestOneInput. With clang and
# libFuzzer it becomes a libFuzzer target; otherwise it links the standalone driver, which replays
# the files it is given, so every target keeps compiling in the ordinary builds. Either way the
# tests replay its seeds, which every target must have, so they keep passing between fuzz runs.
function(tolv_add_fuzz_targets fuzz_dir library)
    tolv_libfuzzer_available(libfuzzer)
    file(GLOB fuzz_sources CONFIGURE_DEPENDS ${fuzz_dir}/*.cpp)
    list(FILTER fuzz_sources EXCLUDE REGEX "/standalone_driver\\.cpp$")
    foreach(source ${fuzz_sources})
        get_filename_component(name ${source} NAME_WE)
        set(target fuzz_${name})
        if(libfuzzer)
            add_executable(${target} ${source})
            target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
            target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        else()
            add_executable(${target} ${source} ${COMPILER_DIR}/fuzz/standalone_driver.cpp)
        endif()
        target_link_libraries(${target} PRIVATE ${library})
        file(GLOB seeds CONFIGURE_DEPENDS ${fuzz_dir}/corpus/${name}/*)
        if(NOT seeds)
            message(FATAL_ERROR "The fuzz target ${name} has no seeds: add a few inputs that reach "
                                "its main paths to ${fuzz_dir}/corpus/${name}/")
        endif()
        add_test(NAME ${target}_seeds COMMAND ${target} ${seeds})
        set_tests_properties(${target}_seeds PROPERTIES LABELS fuzz_seeds)
        if(NOT TARGET fuzz_targets)
            add_custom_target(fuzz_targets)
        endif()
        add_dependencies(fuzz_targets ${target})
    endforeach()
endfunction()

# What the project ships (the libraries, the server, the add-on) must carry no fuzzing
# instrumentation; a build made to fuzz or to sanitise links such hooks on purpose.
function(tolv_add_shipped_binaries_check)
    if(TOLV_FUZZING OR TOLV_SANITIZE)
        return()
    endif()
    set(binaries)
    foreach(target ${ARGN})
        if(TARGET ${target})
            list(APPEND binaries $<TARGET_FILE:${target}>)
        endif()
    endforeach()
    add_test(NAME shipped_binaries_uninstrumented
             COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DBINARIES=${binaries}"
                     -P ${CMAKE_SOURCE_DIR}/cmake/check_uninstrumented.cmake)
    set_tests_properties(shipped_binaries_uninstrumented PROPERTIES LABELS shipped_binaries)
endfunction()
