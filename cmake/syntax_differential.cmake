# The differential tests: a tool prints what the front end or the transform makes of each corpus
# file, and a Node script checks the prints against the TypeScript compiler. They need the Node
# tooling (node_tests.cmake) and run only in unsanitised builds: the corpus is large and the
# sanitised build adds nothing the unit tests and fuzzing do not.
function(tolv_add_typescript_check name script)
    if(TOLV_SANITIZE)
        return()
    endif()
    tolv_node_tooling_for(${name} ready typescript)
    if(ready)
        add_test(NAME ${name} COMMAND ${NODE_EXECUTABLE} ${TOLV_NODE_DIR}/${script} ${ARGN}
                 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
        set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    endif()
endfunction()

# The TSX front end: each print must parse as TypeScript parses the original, in the same shape.
function(tolv_add_syntax_differential tool_source)
    add_executable(tolv_tsx_roundtrip ${tool_source})
    target_link_libraries(tolv_tsx_roundtrip PRIVATE tolv_syntax)
    tolv_add_typescript_check(syntax_differential differential.mjs
                              $<TARGET_FILE:tolv_tsx_roundtrip>)
endfunction()

# The transform: its outputs over the corpus sources and the project's Roblox UI modules must
# have no syntax error for the TypeScript compiler.
function(tolv_add_transform_differential tool_source library ui_modules)
    add_executable(tolv_transform_outputs ${tool_source})
    target_link_libraries(tolv_transform_outputs PRIVATE ${library} nlohmann_json::nlohmann_json)
    tolv_add_typescript_check(transform_differential transform-differential.mjs
                              $<TARGET_FILE:tolv_transform_outputs> ${ui_modules})
endfunction()
