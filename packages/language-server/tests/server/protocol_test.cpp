/*
 * Tests the framing reader, the dispatcher and the JSON text written for the client. MessageReader
 * splits a byte stream into Content-Length frames, giving a FrameError for a frame it cannot
 * follow and EndOfInput at the end. Dispatcher takes one message body at a time, routes it to the
 * handler registered for its method and enforces the initialize and shutdown lifecycle. Each
 * answer goes through a MessageWriter, whose callback gets the framed message as pieces. Harness
 * collects those messages parsed, and RawBodies collects their exact text.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "byte_streams.hpp"
#include "jsonrpc.hpp"
#include "params.hpp"
#include "transport.hpp"

namespace tolv::lsp {
namespace {

// The bare "\r\n" between two frames is passed over. The last header promises 9 bytes but only 2
// follow, so the input ends without a frame.
TEST(MessageReader, ReadsFramesSplitAcrossReads) {
    MessageReader reader(
        reader_of(frame("{\"a\":1}") + "\r\n" + frame("[]") + "Content-Length: 9\r\n\r\n{}"));
    EXPECT_EQ(std::get<std::string>(reader.next()), "{\"a\":1}");
    EXPECT_EQ(std::get<std::string>(reader.next()), "[]");
    EXPECT_TRUE(std::holds_alternative<EndOfInput>(reader.next()));
}

// With a length no stream can supply, the reader ends up at either an error or the end. A body one
// byte over kMaxMessageBytes gives a FrameError, and the frame after it is still read whole.
TEST(MessageReader, PassesOverAnAbsurdLengthWithoutHoldingIt) {
    MessageReader reader(reader_of("Content-Length: 99999999999999999\r\n\r\n{}", 1 << 16));
    EXPECT_TRUE(std::holds_alternative<FrameError>(reader.next()) ||
                std::holds_alternative<EndOfInput>(reader.next()));
    const std::string big(kMaxMessageBytes + 1, ' ');
    MessageReader skipping(reader_of(frame(big) + frame("{}"), 1 << 16));
    EXPECT_TRUE(std::holds_alternative<FrameError>(skipping.next()));
    EXPECT_EQ(std::get<std::string>(skipping.next()), "{}");
}

// The header has no Content-Length and no later header follows to resume at, so the reader reports
// the end instead of an error.
TEST(MessageReader, EndsOnAHeaderWithoutLength) {
    MessageReader reader(reader_of("X-Other: 1\r\n\r\n{}"));
    EXPECT_TRUE(std::holds_alternative<EndOfInput>(reader.next()));
}

// Each case is read in chunks of 1, 5 and 65536 bytes, so a header split across reads must still
// be found. The header name matches without regard to case ("content-LENGTH"), and 20000 bytes of
// junk give one error, then the frame.
TEST(MessageReader, ResumesAtTheNextHeaderAfterOneItCannotFollow) {
    const std::string cases[] = {
        "X-Other: 1\r\n\r\n{\"a\":1}" + frame("[]"),
        "Content-Length: abc\r\n\r\n{}\r\ncontent-LENGTH: 2\r\n\r\n[]",
        std::string(20000, 'x') + frame("[]"),
    };
    for (const std::string& bytes : cases) {
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{5}, std::size_t{1} << 16}) {
            MessageReader reader(reader_of(bytes, chunk));
            EXPECT_TRUE(std::holds_alternative<FrameError>(reader.next())) << bytes.substr(0, 30);
            const Frame next = reader.next();
            ASSERT_TRUE(std::holds_alternative<std::string>(next)) << bytes.substr(0, 30);
            EXPECT_EQ(std::get<std::string>(next), "[]");
            EXPECT_TRUE(std::holds_alternative<EndOfInput>(reader.next()));
        }
    }
}

std::string joined(const MessagePieces& frame) {
    std::string bytes;
    for (const std::string& piece : frame) {
        bytes += piece;
    }
    return bytes;
}

// A dispatcher whose output is collected as parsed messages.
struct Harness {
    std::vector<Json> sent;
    MessageWriter writer{[this](const MessagePieces& frame) {
        const std::string bytes = joined(frame);
        // The body starts 4 bytes past the start of the first blank line; the check requires the
        // header to be exactly the body's byte count.
        const std::size_t body = bytes.find("\r\n\r\n") + 4;
        const std::string header(bytes.substr(0, body));
        EXPECT_EQ(header, "Content-Length: " + std::to_string(bytes.size() - body) + "\r\n\r\n");
        sent.push_back(Json::parse(bytes.substr(body)));
    }};
    Dispatcher dispatcher{writer};

    Harness() {
        // echo throws InvalidParams when n is missing. A case below shows that a string n, which
        // get<int> cannot read, is answered with -32602 as well.
        dispatcher.on_request("initialize", [](const Json&) { return std::string("{}"); });
        dispatcher.on_request("echo", [](const Json& params) {
            if (!params.is_object() || !params.contains("n")) {
                throw InvalidParams("missing field `n`");
            }
            return to_json_text(Json(params.at("n").get<int>()));
        });
        dispatcher.on_notification("note", [this](const Json&) { ++notes; });
    }
    int notes = 0;

    // Gives a null Json when nothing was sent yet, so the lookups above fail instead of crashing.
    Json last() const { return sent.empty() ? Json() : sent.back(); }
};

// Before initialize, a request gets -32002 and a notification is dropped. A second initialize gets
// -32600, and shutdown is answered with a null result without a registered handler. After
// shutdown, requests get -32600 and notifications are dropped again; exit makes handle return
// false and writes nothing.
TEST(Dispatcher, FollowsTheLifecycle) {
    Harness h;
    h.dispatcher.handle(R"({"jsonrpc":"2.0","id":1,"method":"echo","params":{"n":1}})");
    EXPECT_EQ(h.last()["error"]["code"], -32002);
    EXPECT_EQ(h.last()["error"]["message"], "Server not initialized");
    h.dispatcher.handle(R"({"jsonrpc":"2.0","method":"note","params":{}})");
    EXPECT_EQ(h.notes, 0);
    h.dispatcher.handle(R"({"jsonrpc":"2.0","id":"a","method":"initialize","params":{}})");
    EXPECT_EQ(h.last(), Json::parse(R"({"jsonrpc":"2.0","id":"a","result":{}})"));
    h.dispatcher.handle(R"({"jsonrpc":"2.0","id":2,"method":"initialize","params":{}})");
    EXPECT_EQ(h.last()["error"]["code"], -32600);
    h.dispatcher.handle(R"({"jsonrpc":"2.0","id":3,"method":"echo","params":{"n":5}})");
    EXPECT_EQ(h.last(), Json::parse(R"({"jsonrpc":"2.0","id":3,"result":5})"));
    h.dispatcher.handle(R"({"jsonrpc":"2.0","method":"note","params":{}})");
    EXPECT_EQ(h.notes, 1);
    h.dispatcher.handle(R"({"jsonrpc":"2.0","id":4,"method":"shutdown"})");
    EXPECT_EQ(h.last(), Json::parse(R"({"jsonrpc":"2.0","id":4,"result":null})"));
    h.dispatcher.handle(R"({"jsonrpc":"2.0","id":5,"method":"echo","params":{"n":5}})");
    EXPECT_EQ(h.last()["error"]["code"], -32600);
    h.dispatcher.handle(R"({"jsonrpc":"2.0","method":"note","params":{}})");
    EXPECT_EQ(h.notes, 1);
    const std::size_t before = h.sent.size();
    EXPECT_FALSE(h.dispatcher.handle(R"({"jsonrpc":"2.0","method":"exit"})"));
    EXPECT_EQ(h.sent.size(), before);
}

// id is the id expected in the answer, and null when the body cannot be read or its id is not a
// valid one.
struct ErrorCase {
    const char* body;
    int code;
    Json id;
};

// A parse failure gets -32700, a non-object or an object id gets -32600 with a null id, an unknown
// method gets -32601, and missing or unreadable params get -32602. handle keeps returning true,
// and 100000 levels of nesting end as a parse error.
TEST(Dispatcher, AnswersBadMessagesAndKeepsServing) {
    const ErrorCase cases[] = {
        {"{not json", -32700, nullptr},
        {"[1,2]", -32600, nullptr},
        {R"({"id":{},"method":"echo"})", -32600, nullptr},
        {R"({"id":7,"method":"nope"})", -32601, 7},
        {R"({"id":8,"method":"echo"})", -32602, 8},
        {R"({"id":9,"method":"echo","params":{}})", -32602, 9},
        {R"({"id":10,"method":"echo","params":{"n":"x"}})", -32602, 10},
    };
    Harness h;
    h.dispatcher.handle(R"({"id":0,"method":"initialize","params":{}})");
    for (const ErrorCase& c : cases) {
        EXPECT_TRUE(h.dispatcher.handle(c.body));
        EXPECT_EQ(h.last()["error"]["code"], c.code) << c.body;
        EXPECT_EQ(h.last()["id"], c.id) << c.body;
    }
    const std::size_t before = h.sent.size();
    h.dispatcher.handle(R"({"method":"nope"})");
    h.dispatcher.handle(R"({"method":"$/cancelRequest","params":{"id":1}})");
    EXPECT_EQ(h.sent.size(), before) << "notifications are never answered";
    h.dispatcher.handle(std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_EQ(h.last()["error"]["code"], -32700);
}

struct TextCase {
    std::string body_text; // the JSON string literal's contents, as the client wrote them
    std::string received;  // the text the handler gets
};

// A document holding a lone surrogate reaches the server as a `\uD800` escape; refusing the
// message would drop the edit, so such text arrives with U+FFFD in place of what cannot be read.
TEST(Dispatcher, AcceptsTextWithUnpairedSurrogatesOrMalformedUtf8) {
    const TextCase cases[] = {
        {R"(a\ud800b)", "a\uFFFDb"},
        {R"(\uDC00)", "\uFFFD"},
        {R"(\ud800\ud83d\ude00)", "\uFFFD\U0001F600"},
        {R"(\ud800\u0041)", "\uFFFDA"},
        {R"(\ud800)", "\uFFFD"},
        {R"(\\ud800\ud800)", "\\ud800\uFFFD"},
        {R"(q\"\ud800)", "q\"\uFFFD"},
        {"p-4 \xff\xc0\xaf \\ud800", "p-4 \uFFFD\uFFFD\uFFFD \uFFFD"},
    };
    Harness h;
    h.dispatcher.on_request("say", [](const Json& params) {
        return to_json_text(Json(params.at("t").get<std::string>()));
    });
    h.dispatcher.handle(R"({"id":0,"method":"initialize","params":{}})");
    for (const TextCase& c : cases) {
        EXPECT_TRUE(h.dispatcher.handle(R"({"id":1,"method":"say","params":{"t":")" + c.body_text +
                                        "\"}}"));
        EXPECT_EQ(h.last()["result"], c.received) << c.body_text;
    }
    // This body has no closing brace for the outer object, so it stays a parse error however its
    // surrogate is read.
    h.dispatcher.handle(R"({"id":2,"method":"say","params":{"t":"\ud800"})");
    EXPECT_EQ(h.last()["error"]["code"], -32700) << "a broken message stays a parse error";
}

struct NumberCase {
    const char* body;
    int id;
    Json answer; // the result, or the error's code
    bool error;
};

// JSON allows numbers that no double holds; the request must still get its answer, by its id.
TEST(Dispatcher, AnswersARequestWithAnUnrepresentableNumberByItsId) {
    // 1e400 and -1E+400 overflow a double, yet the id is still read and the handler's uint32 read
    // answers -32602. An unreadable number in x, which the handler never reads, leaves the answer
    // 3.
    const NumberCase cases[] = {
        {R"({"id":77,"method":"at","params":{"character":1e400}})", 77, -32602, true},
        {R"({"id":78,"method":"at","params":{"character":-1E+400,"x":"1e400"}})", 78, -32602, true},
        {R"({"id":79,"method":"at","params":{"character":3,"x":[1e999,"\ud800"]}})", 79, 3, false},
    };
    Harness h;
    h.dispatcher.on_request("at", [](const Json& params) {
        return to_json_text(Json(uint32_value(params.at("character"))));
    });
    h.dispatcher.handle(R"({"id":0,"method":"initialize","params":{}})");
    for (const NumberCase& c : cases) {
        EXPECT_TRUE(h.dispatcher.handle(c.body));
        EXPECT_EQ(h.last()["id"], c.id) << c.body;
        EXPECT_EQ(c.error ? h.last()["error"]["code"] : h.last()["result"], c.answer) << c.body;
    }
}

// A dispatcher with an initialize handler whose output is collected as the message bodies' text,
// for the bytes that a parse would not show.
struct RawBodies {
    std::vector<std::string> bodies;
    MessageWriter writer{[this](const MessagePieces& frame) {
        const std::string bytes = joined(frame);
        bodies.emplace_back(bytes.substr(bytes.find("\r\n\r\n") + 4));
    }};
    Dispatcher dispatcher{writer};

    RawBodies() {
        dispatcher.on_request("initialize", [](const Json&) { return std::string("{}"); });
    }
};

// The string id "7" stays a string, 18446744073709551615 (2^64 − 1) is written digit for digit,
// and -3 stays negative. Fields come as jsonrpc, id, then result or error, and a notification's
// \xff is written as U+FFFD.
TEST(Dispatcher, EchoesIdsWithTheirJsonTypeAndWritesFieldsInOrder) {
    RawBodies raw;
    raw.dispatcher.handle(R"({"jsonrpc":"2.0","id":"7","method":"initialize","params":{}})");
    raw.dispatcher.handle(R"({"jsonrpc":"2.0","id":18446744073709551615,"method":"nope"})");
    raw.dispatcher.handle(R"({"jsonrpc":"2.0","id":-3,"method":"nope"})");
    raw.dispatcher.notify("window/logMessage", {{"type", 3}, {"message", "m\xff"}});
    EXPECT_EQ(
        raw.bodies,
        (std::vector<std::string>{
            R"({"jsonrpc":"2.0","id":"7","result":{}})",
            R"({"jsonrpc":"2.0","id":18446744073709551615,"error":{"code":-32601,"message":"Method not found"}})",
            R"({"jsonrpc":"2.0","id":-3,"error":{"code":-32601,"message":"Method not found"}})",
            "{\"jsonrpc\":\"2.0\",\"method\":\"window/logMessage\",\"params\":{\"type\":3,"
            "\"message\":\"m\xEF\xBF\xBD\"}}",
        }));
}

// The client must recognise its own id in the answer and its own URI in the diagnostics, so a
// lone surrogate escape in either comes back as that escape; other texts read it as U+FFFD.
TEST(Dispatcher, EchoesIdsAndUrisWithLoneSurrogatesAsWritten) {
    struct Case {
        const char* written; // a JSON string literal's contents
        const char* echoed;
    };
    const Case cases[] = {
        {R"(\ud800)", R"(\ud800)"},
        {R"(a\uDC00b)", R"(a\udc00b)"},
        {R"(\ud83d\ude00\ud800)", "\U0001F600\\ud800"},
        {R"(\\ud800\ud800)", R"(\\ud800\ud800)"},
        {R"(\u005Cud800\udbff)", R"(\\ud800\udbff)"},
        {R"(\ud800\\)", R"(\ud800\\)"},
    };
    RawBodies raw;
    raw.dispatcher.on_request("uri", [](const Json& params) {
        const OutJson result = {{"uri", text_document_uri(params)}, {"text", params.at("text")}};
        return to_json_text(result);
    });
    raw.dispatcher.handle(R"({"id":0,"method":"initialize","params":{}})");
    for (const Case& c : cases) {
        const std::string written = c.written;
        raw.dispatcher.handle(R"({"id":")" + written +
                              R"(","method":"uri","params":{"textDocument":)" +
                              R"({"uri":"file:///)" + written + R"("},"text":"\ud800"}})");
        const std::string echoed = c.echoed;
        EXPECT_EQ(raw.bodies.back(), R"({"jsonrpc":"2.0","id":")" + echoed +
                                         R"(","result":{"uri":"file:///)" + echoed +
                                         "\",\"text\":\"\uFFFD\"}}")
            << written;
    }
}

// After close, write does nothing, so only the first frame reaches the callback.
TEST(MessageWriter, WritesNothingAfterClose) {
    Harness h;
    h.writer.write({"{}"});
    h.writer.close();
    h.writer.write({"{}"});
    EXPECT_EQ(h.sent.size(), 1u);
}

// Malformed UTF-8 becomes U+FFFD; a surrogate in generalised form, which only an id or a URI
// holds, becomes its escape again.
TEST(ToJsonText, WritesEveryStringForTheClient) {
    const std::pair<Json, std::string> cases[] = {
        {Json("a\xff"), "\"a\xEF\xBF\xBD\""},
        {Json("a\xED\xA0\x80"), R"("a\ud800")"},
        {Json("\xED\x9F\xBF"), "\"\xED\x9F\xBF\""},
        {Json("\xED\xA0"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {Json("q\"\n\x01"), R"("q\"\n\u0001")"},
        {Json::object({{"k\xED\xBF\xBF", Json::array({1, "\xED\xB0\x80", nullptr, true, 1.5})}}),
         R"({"k\udfff":[1,"\udc00",null,true,1.5]})"},
    };
    for (const auto& [value, text] : cases) {
        // The failure text dumps with error_handler_t::replace, because nlohmann's dump throws on
        // invalid UTF-8 by default.
        EXPECT_EQ(to_json_text(value), text)
            << value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

} // namespace
} // namespace tolv::lsp
