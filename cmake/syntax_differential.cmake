# The differential test of the TSX front end: a tool that parses and prints each corpus file, and
# a Node script that checks the prints against the TypeScript compiler. The test exists only
# where the Node tooling is installed (scripts/bootstrap), and only in unsanitised builds: the
# corpus is large and the sanitised build adds nothing the unit tests and fuzzing do not.
function(tolv_add_syntax_differential tool_source)
    add_executable(tolv_tsx_roundtrip ${tool_source})
    target_link_libraries(tolv_tsx_roundtrip PRIVATE tolv_syntax)

    set(node_dir ${CMAKE_SOURCE_DIR}/tests/node)
    find_program(NODE_EXECUTABLE node)
    if(NODE_EXECUTABLE AND EXISTS ${node_dir}/node_modules/typescript AND NOT TOLV_SANITIZE)
        add_test(NAME syntax_differential
                 COMMAND ${NODE_EXECUTABLE} ${node_dir}/differential.mjs
                         $<TARGET_FILE:tolv_tsx_roundtrip>
                 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
        set_tests_properties(syntax_differential PROPERTIES TIMEOUT 300)
    endif()
endfunction()
