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

# The same check for the transform: its outputs over the corpus sources and the project's Roblox
# UI modules must have no syntax error for the TypeScript compiler.
function(tolv_add_transform_differential tool_source library ui_modules)
    add_executable(tolv_transform_outputs ${tool_source})
    target_link_libraries(tolv_transform_outputs PRIVATE ${library} nlohmann_json::nlohmann_json)

    set(node_dir ${CMAKE_SOURCE_DIR}/tests/node)
    find_program(NODE_EXECUTABLE node)
    if(NODE_EXECUTABLE AND EXISTS ${node_dir}/node_modules/typescript AND NOT TOLV_SANITIZE)
        add_test(NAME transform_differential
                 COMMAND ${NODE_EXECUTABLE} ${node_dir}/transform-differential.mjs
                         $<TARGET_FILE:tolv_transform_outputs> ${ui_modules}
                 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
        set_tests_properties(transform_differential PROPERTIES TIMEOUT 300)
    endif()
endfunction()
