// The add-on's eight exports: each reads its request from host values, calls one library entry
// and writes the result back. Registered in this order, before anything else runs.

#include <array>
#include <new>

#include <tolv/library.hpp>

#include "api/node/registry.hpp"
#include "api/node/values.hpp"

namespace tolv::node {

namespace {

// Runs an export's body; every failure, an exhausted memory included, becomes a host error
// rather than unwinding into the host.
template <typename Body>
napi_value guarded(napi_env env, Body body) {
    // Catch order matters. Failure comes first so its own status and message reach the host.
    // bad_alloc comes before std::exception, from which it derives, so an exhausted memory gets a
    // fixed message instead of a new string built from what().
    try {
        return body();
    } catch (const Failure& failure) {
        throw_failure(env, failure);
    } catch (const std::bad_alloc&) {
        throw_failure(env, {napi_generic_failure, "Out of memory"});
    } catch (const std::exception& error) {
        throw_failure(env, {napi_generic_failure, std::string("Internal error: ") + error.what()});
    } catch (...) {
        throw_failure(env, {napi_generic_failure, "Internal error"});
    }
    // Reached only after a catch has handed the failure to throw_failure; the export then returns
    // null, and the host reports the exception that was set.
    return nullptr;
}

template <std::size_t Count>
std::array<napi_value, Count> arguments(napi_env env, napi_callback_info info) {
    // Node-API fills the slots past the caller's argument count with undefined and drops arguments
    // beyond Count, so each export always gets exactly Count values; e.g. transform(code) gives
    // options_value as undefined.
    std::array<napi_value, Count> argv{};
    // argc is in and out: on return it holds the real argument count, which nothing here reads.
    std::size_t argc = Count;
    check(napi_get_cb_info(env, info, &argc, argv.data(), nullptr, nullptr),
          "Failed to initialize napi function call.");
    return argv;
}

// Readers.

EditorOptions read_editor_options(napi_env env, napi_value value) {
    // Only these three keys are read from the host object; any other property on it is not looked
    // at.
    RecordReader reader(env, value, "EditorOptions");
    EditorOptions options;
    options.configJson = reader.optional_string("configJson");
    options.fileName = reader.optional_string("fileName");
    options.projectRoot = reader.optional_string("projectRoot");
    return options;
}

TransformOptions read_transform_options(napi_env env, napi_value value) {
    RecordReader reader(env, value, "TransformOptions");
    // configJson is the only key read for transform options.
    return TransformOptions{reader.optional_string("configJson")};
}

// Shared by the hover and completion requests; Request must have source, position and options
// members.
template <typename Request>
Request read_cursor_request(napi_env env, napi_value value, std::string_view name) {
    RecordReader reader(env, value, name);
    Request request;
    // source and position are required. options may be absent, and when present it is read as an
    // EditorOptions record.
    request.source = reader.required_string("source");
    request.position = reader.required_offset("position");
    request.options = reader.optional_record("options", read_editor_options);
    return request;
}

// Shared by the diagnostics, inlay hint, sorting and color requests, which carry no cursor
// position.
template <typename Request>
Request read_document_request(napi_env env, napi_value value, std::string_view name) {
    RecordReader reader(env, value, name);
    Request request;
    request.source = reader.required_string("source");
    request.options = reader.optional_record("options", read_editor_options);
    return request;
}

// Writers.

napi_value write_range(napi_env env, const EditorRange& range) {
    // Both offsets are written as unsigned 32-bit numbers.
    return ObjectWriter(env)
        .required("start", make_uint32(env, range.start))
        .required("end", make_uint32(env, range.end))
        .finish();
}

// Calls write only for a present value. This lets one helper serve make_string and write_range
// alike, since each takes (env, value).
template <typename T, typename Write>
std::optional<napi_value> write_optional(napi_env env, const std::optional<T>& value, Write write) {
    // An absent value becomes an empty optional, which is handed to the writer's optional() as is.
    if (!value) {
        return std::nullopt;
    }
    return write(env, *value);
}

napi_value write_diagnostic(napi_env env, const Diagnostic& diagnostic) {
    // level, code and message are required keys; token and range are written only when the
    // diagnostic has them.
    return ObjectWriter(env)
        .required("level", make_string(env, diagnostic.level))
        .required("code", make_string(env, diagnostic.code))
        .required("message", make_string(env, diagnostic.message))
        .optional("token", write_optional(env, diagnostic.token, make_string))
        .optional("range", write_optional(env, diagnostic.range, write_range))
        .finish();
}

napi_value write_completion_item(napi_env env, const CompletionItem& item) {
    // replacement, color and sortText are the only optional keys; the other five are required.
    return ObjectWriter(env)
        .required("label", make_string(env, item.label))
        .required("insertText", make_string(env, item.insertText))
        .required("kind", make_string(env, item.kind))
        .required("category", make_string(env, item.category))
        .required("documentation", make_string(env, item.documentation))
        .optional("replacement", write_optional(env, item.replacement, write_range))
        .optional("color", write_optional(env, item.color, make_string))
        .optional("sortText", write_optional(env, item.sortText, make_string))
        .finish();
}

napi_value write_hover_content(napi_env env, const HoverContent& content) {
    return ObjectWriter(env)
        .required("display", make_string(env, content.display))
        .required("documentation", make_string(env, content.documentation))
        .finish();
}

napi_value write_inlay_hint(napi_env env, const InlayHint& hint) {
    return ObjectWriter(env)
        .required("position", make_uint32(env, hint.position))
        .required("label", make_string(env, hint.label))
        .required("tooltip", make_string(env, hint.tooltip))
        .required("token", make_string(env, hint.token))
        .finish();
}

napi_value write_class_name_edit(napi_env env, const ClassNameEdit& edit) {
    return ObjectWriter(env)
        .required("range", write_range(env, edit.range))
        .required("text", make_string(env, edit.text))
        .finish();
}

napi_value write_document_color(napi_env env, const DocumentColor& color) {
    return ObjectWriter(env)
        .required("range", write_range(env, color.range))
        .required("red", make_double(env, color.red))
        .required("green", make_double(env, color.green))
        .required("blue", make_double(env, color.blue))
        .required("alpha", make_double(env, color.alpha))
        .required("token", make_string(env, color.token))
        .required("presentation", make_string(env, color.presentation))
        .finish();
}

template <typename Item, typename Write>
napi_value write_wrapped_list(napi_env env, std::string_view key, const std::vector<Item>& items,
                              Write write) {
    // Wraps a list under one key; e.g. get_diagnostics' result becomes {diagnostics: [...]}. Four
    // exports share this one shape.
    return ObjectWriter(env).required(key, make_array(env, items, write)).finish();
}

// The exports.

napi_value get_hover_export(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        // Reading, calling and writing happen in that order, so a Failure from the reader stops
        // the call before get_hover runs.
        const auto [argument] = arguments<1>(env, info);
        const HoverResponse response =
            get_hover(read_cursor_request<HoverRequest>(env, argument, "HoverRequest"));
        // contents and range are each written only when the response has them.
        return ObjectWriter(env)
            .optional("contents", write_optional(env, response.contents, write_hover_content))
            .optional("range", write_optional(env, response.range, write_range))
            .finish();
    });
}

napi_value transform_export(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        const auto [code, options_value] = arguments<2>(env, info);
        std::string source = read_string(env, code);
        // napi_undefined is only a starting value; napi_typeof overwrites it, or check throws.
        napi_valuetype type = napi_undefined;
        check(napi_typeof(env, options_value, &type), "Failed to classify the transform options");
        std::optional<TransformOptions> options;
        // A missing second argument (undefined) and an explicit null both mean no options; e.g.
        // transform(src) and transform(src, null) both pass std::nullopt.
        if (type != napi_undefined && type != napi_null) {
            options = read_transform_options(env, options_value);
        }
        // source is moved into the library call; result then supplies all five output keys.
        const TransformResult result = transform(std::move(source), std::move(options));
        return ObjectWriter(env)
            .required("code", make_string(env, result.code))
            .required("diagnostics", make_array(env, result.diagnostics, write_diagnostic))
            .required("changed", make_boolean(env, result.changed))
            .required("ir", make_array(env, result.ir,
                                       [](napi_env e, const std::string& text) {
                                           // ir is a list of strings; this lambda adapts
                                           // make_string to the (env, item) shape that make_array
                                           // calls.
                                           return make_string(e, text);
                                       }))
            .required("needsRuntimeHost", make_boolean(env, result.needsRuntimeHost))
            .finish();
    });
}

napi_value get_completions_export(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        const auto [argument] = arguments<1>(env, info);
        const CompletionResponse response = get_completions(
            read_cursor_request<CompletionRequest>(env, argument, "CompletionRequest"));
        // Both keys are required, so an empty result still comes back with items as an array.
        return ObjectWriter(env)
            .required("isInClassNameContext", make_boolean(env, response.isInClassNameContext))
            .required("items", make_array(env, response.items, write_completion_item))
            .finish();
    });
}

napi_value get_diagnostics_export(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        const auto [argument] = arguments<1>(env, info);
        // The request is read and get_diagnostics runs before the wrapping object is built.
        return write_wrapped_list(env, "diagnostics",
                                  get_diagnostics(read_document_request<DiagnosticsRequest>(
                                      env, argument, "DiagnosticsRequest")),
                                  write_diagnostic);
    });
}

napi_value get_inlay_hints_export(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        const auto [argument] = arguments<1>(env, info);
        return write_wrapped_list(env, "hints",
                                  get_inlay_hints(read_document_request<InlayHintsRequest>(
                                      env, argument, "InlayHintsRequest")),
                                  write_inlay_hint);
    });
}

napi_value sort_class_names_export(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        const auto [argument] = arguments<1>(env, info);
        return write_wrapped_list(env, "edits",
                                  sort_class_names(read_document_request<SortClassNamesRequest>(
                                      env, argument, "SortClassNamesRequest")),
                                  write_class_name_edit);
    });
}

napi_value get_document_colors_export(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        const auto [argument] = arguments<1>(env, info);
        return write_wrapped_list(env, "colors",
                                  get_document_colors(read_document_request<DocumentColorsRequest>(
                                      env, argument, "DocumentColorsRequest")),
                                  write_document_color);
    });
}

// Takes no arguments, so the callback info is ignored.
napi_value implementation_kind_export(napi_env env, napi_callback_info) {
    return guarded(env, [&] { return make_string(env, implementation_kind()); });
}

// The registration of one export: its host function, created with its name and callback.
ExportRegistrar registration(std::string name, std::string entry, napi_callback callback) {
    // The lambda runs later, once an environment exists, so it copies name, entry and callback
    // rather than referring to this function's parameters. name is the host-side export name;
    // entry only names the library function in the error message.
    return ExportRegistrar({std::nullopt, name, [name, entry, callback](napi_env env) {
                                napi_value function = nullptr;
                                // The name's length is passed explicitly, so the host reads
                                // exactly these bytes rather than searching for a terminator.
                                check(napi_create_function(env, name.data(), name.size(), callback,
                                                           nullptr, &function),
                                      "Failed to register function `" + entry + "`");
                                return function;
                            }});
}

// Initialised in order before anything else runs: the exports' order on the module.
const ExportRegistrar registrations[] = {
    registration("getHover", "get_hover", get_hover_export),
    registration("transform", "transform", transform_export),
    registration("getCompletions", "get_completions", get_completions_export),
    registration("getDiagnostics", "get_diagnostics", get_diagnostics_export),
    registration("getInlayHints", "get_inlay_hints", get_inlay_hints_export),
    registration("sortClassNames", "sort_class_names", sort_class_names_export),
    registration("getDocumentColors", "get_document_colors", get_document_colors_export),
    registration("implementationKind", "implementation_kind", implementation_kind_export),
};

} // namespace

} // namespace tolv::node
