#pragma once

// JSON-RPC 2.0 over the framed transport, with the protocol's lifecycle: nothing but initialize
// before initialize, nothing after shutdown, and exit ends serving. Messages are handled one at
// a time in arrival order, so every handler sees every change sent before its request.

#include <atomic>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "transport.hpp"
#include "wire_json.hpp"

namespace tolv::lsp {

// Error codes of JSON-RPC and of the protocol.
enum class ErrorCode : int {
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    InternalError = -32603,
    ServerNotInitialized = -32002,
};

// Thrown by a handler whose params do not have the shape it needs.
class InvalidParams : public std::runtime_error {
  public:
    explicit InvalidParams(const std::string& message, std::string field = {})
        : std::runtime_error(message), field_(std::move(field)) {}

    // Where in the params the fault lies, such as `configs[0].json`; empty for the whole value.
    const std::string& field() const { return field_; }

  private:
    std::string field_;
};

enum class Phase { Uninitialized, Initialized, ShutDown, Exited };

class Dispatcher {
  public:
    // Returns the result as JSON text, so large results can be written without a tree.
    using RequestHandler = std::function<std::string(const Json& params)>;
    using NotificationHandler = std::function<void(const Json& params)>;

    explicit Dispatcher(MessageWriter& writer);

    // Handlers of methods that take no params get a null value instead of an error.
    void on_request(std::string method, RequestHandler handler, bool params_required = true);
    void on_notification(std::string method, NotificationHandler handler,
                         bool params_required = true);

    // Handles one message body; false once the exit notification has ended serving.
    bool handle(std::string_view body);
    void handle_frame_error(const FrameError& error);

    Phase phase() const { return phase_; }

    // Sends a notification to the client.
    void notify(std::string_view method, OutJson params);
    // Sends a notification whose params are JSON text, if `still_due` holds when it is passed on
    // for writing (it runs under the writer's lock, after every message passed on before).
    void notify_if(std::string_view method, std::string params,
                   const std::function<bool()>& still_due);

  private:
    struct Route {
        std::function<std::string(const Json&)> run;
        bool params_required;
        bool is_request;
    };

    void handle_request(const Json& id, const std::string& method, const Json* params);
    void handle_notification(const std::string& method, const Json* params);
    void respond_error(const Json& id, ErrorCode code, std::string_view message);
    // Runs a route, turning what it throws into an error answer; the result text, or nothing.
    std::optional<std::string> run(const Route& route, const Json* params, const Json& id);

    MessageWriter& writer_;
    std::map<std::string, Route, std::less<>> routes_;
    // Read by background publishers too.
    std::atomic<Phase> phase_ = Phase::Uninitialized;
};

} // namespace tolv::lsp
