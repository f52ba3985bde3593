# Fails when one of BINARIES (a list) defines or calls the coverage hooks of a fuzzing build.
#   cmake -DNM=<nm> -DBINARIES=<file;...> -P check_uninstrumented.cmake
foreach(binary ${BINARIES})
    execute_process(COMMAND ${NM} ${binary} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${NM} could not read ${binary}")
    endif()
    string(REGEX MATCH "__sanitizer_cov[A-Za-z0-9_]*" hook "${symbols}")
    if(hook)
        message(FATAL_ERROR "${binary} carries fuzzing instrumentation (${hook})")
    endif()
    message(STATUS "${binary}: no fuzzing instrumentation")
endforeach()
