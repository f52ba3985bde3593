/*
 * Routes each framed message body to its handler. handle bounds nesting and parses, falling back
 * to the mended reading. It then sorts the message into a request, a notification or an invalid
 * message, and handle_request and handle_notification apply the lifecycle in phase_ before looking
 * up routes_. run turns handler exceptions into error answers, for requests only. Answers go
 * through the shared MessageWriter, and results are written as pieces so that a handler's JSON
 * text is spliced in as it is.
 */
#include "jsonrpc.hpp"

#include <tolv/json/json_writer.hpp>

#include "json_depth.hpp"
#include "json_repair.hpp"

namespace tolv::lsp {

namespace {

bool is_valid_id(const Json& id) {
    // A null or fractional id makes the message an invalid request.
    return id.is_string() || id.is_number_integer();
}

MessagePieces response_pieces(const Json& id, std::string result) {
    std::string head = R"({"jsonrpc":"2.0","id":)";
    head += to_json_text(id);
    head += R"(,"result":)";
    // The pieces are the head up to "result":, the handler's text, and the closing brace.
    return {std::move(head), std::move(result), "}"};
}

} // namespace

Dispatcher::Dispatcher(MessageWriter& writer) : writer_(writer) {}

void Dispatcher::on_request(std::string method, RequestHandler handler, bool params_required) {
    // Registering a method again replaces its earlier route.
    routes_[std::move(method)] = Route{std::move(handler), params_required, true};
}

void Dispatcher::on_notification(std::string method, NotificationHandler handler,
                                 bool params_required) {
    // The wrapper returns an empty string so both kinds share Route. handle_notification ignores
    // it, since notifications get no answer.
    routes_[std::move(method)] = Route{[handler = std::move(handler)](const Json& params) {
                                           handler(params);
                                           return std::string();
                                       },
                                       params_required, false};
}

void Dispatcher::notify(std::string_view method, OutJson params) {
    const OutJson message = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
    writer_.write({to_json_text(message)});
}

void Dispatcher::notify_if(std::string_view method, std::string params,
                           const std::function<bool()>& still_due) {
    std::string head = R"({"jsonrpc":"2.0","method":)";
    json::write_json_string(head, method);
    head += R"(,"params":)";
    writer_.write_if({std::move(head), std::move(params), "}"}, still_due);
}

void Dispatcher::respond_error(const Json& id, ErrorCode code, std::string_view message) {
    OutJson error = {{"code", static_cast<int>(code)}, {"message", message}};
    const OutJson response = {{"jsonrpc", "2.0"}, {"id", OutJson(id)}, {"error", std::move(error)}};
    writer_.write({to_json_text(response)});
}

void Dispatcher::handle_frame_error(const FrameError& error) {
    respond_error(nullptr, ErrorCode::InvalidRequest, error.message);
}

bool Dispatcher::handle(std::string_view body) {
    // Checked before any parse, so deeply nested text never reaches the parser. The answer has a
    // null id because no id has been read.
    if (!json_depth_within(body)) {
        respond_error(nullptr, ErrorCode::ParseError, "Parse error: message nested too deeply");
        return true;
    }
    Json message = Json::parse(body, nullptr, false);
    if (message.is_discarded()) {
        // Only bodies that fail a plain parse are mended.
        message = read_mended_message(body);
    }
    if (message.is_discarded()) {
        respond_error(nullptr, ErrorCode::ParseError, "Parse error");
        return true;
    }
    const auto method = message.is_object() ? message.find("method") : message.end();
    const auto id = message.is_object() ? message.find("id") : message.end();
    // Rejects a method that is missing or not a string, and an id that is present but neither a
    // string nor an integer.
    if (method == message.end() || !method->is_string() ||
        (id != message.end() && !is_valid_id(*id))) {
        // Responses to requests the server never sends are ignored rather than answered.
        if (message.is_object() && method == message.end() &&
            (message.contains("result") || message.contains("error"))) {
            return true;
        }
        respond_error(nullptr, ErrorCode::InvalidRequest, "Invalid request");
        return true;
    }
    const auto params_at = message.find("params");
    const Json* params = params_at == message.end() ? nullptr : &*params_at;
    const auto& name = method->get_ref<const std::string&>();
    if (id != message.end()) {
        handle_request(*id, name, params);
    } else {
        handle_notification(name, params);
    }
    // False only once the exit notification has set Exited.
    return phase_ != Phase::Exited;
}

std::optional<std::string> Dispatcher::run(const Route& route, const Json* params, const Json& id) {
    // Stands in for absent params on routes that do not require them.
    static const Json kNull;
    if (params == nullptr && route.params_required) {
        if (route.is_request) {
            respond_error(id, ErrorCode::InvalidParams, "Missing params field");
        }
        return std::nullopt;
    }
    try {
        return route.run(params == nullptr ? kNull : *params);
    } catch (const InvalidParams& error) {
        if (route.is_request) {
            respond_error(id, ErrorCode::InvalidParams, error.what());
        }
    } catch (const Json::exception& error) {
        if (route.is_request) {
            respond_error(id, ErrorCode::InvalidParams, error.what());
        }
    } catch (const std::exception& error) {
        if (route.is_request) {
            respond_error(id, ErrorCode::InternalError, error.what());
        }
    }
    return std::nullopt;
}

void Dispatcher::handle_request(const Json& id, const std::string& method, const Json* params) {
    // After shutdown every request is refused, even another shutdown. A second initialize is
    // refused once initialized.
    if (phase_ == Phase::ShutDown || (phase_ == Phase::Initialized && method == "initialize")) {
        respond_error(id, ErrorCode::InvalidRequest, "Invalid request");
        return;
    }
    if (phase_ == Phase::Uninitialized && method != "initialize") {
        respond_error(id, ErrorCode::ServerNotInitialized, "Server not initialized");
        return;
    }
    // shutdown is answered here with a null result, without a route.
    if (method == "shutdown") {
        phase_ = Phase::ShutDown;
        writer_.write(response_pieces(id, "null"));
        return;
    }
    const auto route = routes_.find(method);
    if (route == routes_.end() || !route->second.is_request) {
        respond_error(id, ErrorCode::MethodNotFound, "Method not found");
        return;
    }
    if (auto result = run(route->second, params, id)) {
        // The phase advances only when initialize's handler returned a result. If it threw, the
        // server stays uninitialized and accepts a later initialize.
        if (method == "initialize") {
            phase_ = Phase::Initialized;
        }
        writer_.write(response_pieces(id, std::move(*result)));
    }
}

void Dispatcher::handle_notification(const std::string& method, const Json* params) {
    // exit takes effect in any phase, even before initialize.
    if (method == "exit") {
        phase_ = Phase::Exited;
        return;
    }
    // Notifications before initialize or after shutdown are dropped without an answer.
    if (phase_ != Phase::Initialized) {
        return;
    }
    const auto route = routes_.find(method);
    if (route != routes_.end() && !route->second.is_request) {
        run(route->second, params, nullptr);
    }
}

} // namespace tolv::lsp
