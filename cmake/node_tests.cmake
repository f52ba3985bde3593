# Tests that run under Node.js with the test tooling of tests/node (scripts/bootstrap installs
# both). Where either is missing the tests are left out, as required_tests.cmake decides.
find_program(NODE_EXECUTABLE node)
set(TOLV_NODE_DIR ${CMAKE_SOURCE_DIR}/tests/node)

# Sets `ready` to whether Node.js and each npm package named after it are installed; what is not
# is recorded as the reason `test` is left out.
function(tolv_node_tooling_for test ready)
    set(missing)
    if(NOT NODE_EXECUTABLE)
        list(APPEND missing "Node.js (node)")
    endif()
    foreach(package ${ARGN})
        if(NOT EXISTS ${TOLV_NODE_DIR}/node_modules/${package})
            list(APPEND missing "the npm package ${package} (tests/node)")
        endif()
    endforeach()
    tolv_test_unavailable(${test} "${missing}")
    if(missing)
        set(${ready} FALSE PARENT_SCOPE)
    else()
        set(${ready} TRUE PARENT_SCOPE)
    endif()
endfunction()

# One CTest test per folder of *.test.mjs files, run by Node's own test runner.
#   tolv_add_node_tests(name folder [PACKAGES npm-package...] [ENVIRONMENT VAR=value...])
function(tolv_add_node_tests name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PACKAGES;ENVIRONMENT")
    tolv_node_tooling_for(${name} ready ${arg_PACKAGES})
    if(NOT ready)
        return()
    endif()
    file(GLOB test_files CONFIGURE_DEPENDS ${folder}/*.test.mjs)
    add_test(NAME ${name} COMMAND ${NODE_EXECUTABLE} --test ${test_files}
             WORKING_DIRECTORY ${TOLV_NODE_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${arg_ENVIRONMENT}")
endfunction()
