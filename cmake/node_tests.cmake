# Tests written for Node's own test runner: one CTest test per folder of *.test.mjs files. They
# exist only where the Node tooling is installed (scripts/bootstrap).
function(tolv_add_node_tests name folder)
    find_program(NODE_EXECUTABLE node)
    if(NOT NODE_EXECUTABLE OR NOT EXISTS ${CMAKE_SOURCE_DIR}/tests/node/node_modules)
        return()
    endif()
    file(GLOB test_files CONFIGURE_DEPENDS ${folder}/*.test.mjs)
    add_test(NAME ${name} COMMAND ${NODE_EXECUTABLE} --test ${test_files}
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/node)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${ARGN}")
endfunction()
