// What a failed speculative reading leaves for the readings after it: the reads and type
// argument lists it failed inside of (see `Parser::Read` and `fail_open_type_args`), and the
// body of an arrow function read in a true branch (see `Parser::KeptBody`).
#include "syntax/parser_impl.hpp"

namespace tolv::syntax::detail {

namespace {

bool same_state(const Lexer::State& a, const Lexer::State& b) {
    return a.pos == b.pos && a.token.start == b.token.start && a.token.end == b.token.end &&
           a.token.kind == b.token.kind && a.token.kw == b.token.kw &&
           a.token.newline_before == b.token.newline_before && a.token.escaped == b.token.escaped;
}

} // namespace

void Parser::fail_open(const Fatal& failure, std::size_t reads_open, std::size_t type_args_open) {
    if (open_reads_.size() > reads_open) {
        // An error past the limit was dropped, and a replay could not tell which.
        const bool complete = errors_.size() < kMaxParseErrors;
        const OpenRead& outermost = open_reads_[reads_open];
        const auto errors_base = static_cast<std::uint32_t>(failed_read_errors_.size());
        const auto type_args_base = static_cast<std::uint32_t>(failed_read_type_args_.size());
        if (complete) {
            failed_before_ = std::max(failed_before_, lex_.pos());
            mark_reads();
            failures_.push_back(failure.error);
            failed_read_errors_.insert(failed_read_errors_.end(),
                                       errors_.begin() + outermost.errors, errors_.end());
            failed_read_type_args_.insert(failed_read_type_args_.end(),
                                          open_type_args_.begin() + outermost.type_args,
                                          open_type_args_.end());
        }
        // Innermost first: each read reached what the reads inside it reached.
        std::uint32_t deepest = deepest_;
        std::uint32_t relied = relied_;
        for (std::size_t i = open_reads_.size(); i-- > reads_open;) {
            const OpenRead& read = open_reads_[i];
            if (complete) {
                failed_reads_[read.key] = FailedRead{
                    .lexer = read.lexer,
                    .prev_end = read.prev_end,
                    .depth = read.depth,
                    .deepest = deepest - read.depth,
                    .reach = std::max(deepest, relied) - read.depth,
                    .failure = static_cast<std::uint32_t>(failures_.size() - 1),
                    .errors_begin = errors_base + read.errors - outermost.errors,
                    .errors_end = static_cast<std::uint32_t>(failed_read_errors_.size()),
                    .type_args_begin = type_args_base + read.type_args - outermost.type_args,
                    .type_args_end = static_cast<std::uint32_t>(failed_read_type_args_.size()),
                };
            }
            deepest = std::max(deepest, read.deepest);
            relied = std::max(relied, read.relied);
        }
        deepest_ = deepest;
        relied_ = relied;
        open_reads_.resize(reads_open);
    }
    fail_open_type_args(type_args_open);
}

bool Parser::open_read(Read read, Node*& reused) {
    const std::uint64_t key = read_key(read);
    if (tok().start < failed_before_) {
        replay_failed_read(key);
        reused = take_kept_body(key);
        if (reused != nullptr) {
            return false;
        }
    }
    // Only a failure that a speculation catches is followed by another reading.
    if (speculating_ == 0) {
        return false;
    }
    open_reads_.push_back({key, lex_.save(), prev_end_, depth_, deepest_, relied_,
                           static_cast<std::uint32_t>(errors_.size()),
                           static_cast<std::uint32_t>(open_type_args_.size())});
    deepest_ = depth_;
    relied_ = 0;
    return true;
}

void Parser::close_read() {
    const OpenRead& read = open_reads_.back();
    deepest_ = std::max(deepest_, read.deepest);
    relied_ = std::max(relied_, read.relied);
    open_reads_.pop_back();
}

void Parser::replay_failed_read(std::uint64_t key) {
    const auto found = failed_reads_.find(key);
    if (found == failed_reads_.end()) {
        return;
    }
    const FailedRead& read = found->second;
    if (!same_state(read.lexer, lex_.save()) || read.prev_end != prev_end_ ||
        depth_ + read.reach > options_.max_depth) {
        return;
    }
    // What a new reading would leave: its nesting, its errors, its open type argument lists.
    read_depends_on_async_ = true; // remembered by context
    deepest_ = std::max(deepest_, depth_ + read.deepest);
    relied_ = std::max(relied_, depth_ + read.reach);
    replay_errors(read.errors_begin, read.errors_end);
    for (std::uint32_t i = read.type_args_begin; i < read.type_args_end; ++i) {
        const OpenTypeArgs& list = failed_read_type_args_[i];
        open_type_args_.push_back({list.key, list.depth - read.depth + depth_});
    }
    throw Fatal{failures_[read.failure]};
}

void Parser::replay_errors(std::uint32_t begin, std::uint32_t end) {
    for (std::uint32_t i = begin; i < end; ++i) {
        error(failed_read_errors_[i].message, failed_read_errors_[i].span);
    }
}

void Parser::parse_kept_arrow_body(ArrowFn* arrow, BodyStart& body) {
    ContextScope scope(ctx_);
    enter_arrow_body(*arrow);
    body.key = read_key(Read::AssignmentBeforeColon);
    const bool depends_on_async = read_depends_on_async_;
    read_depends_on_async_ = false;
    body.kept.lexer = lex_.save();
    body.kept.prev_end = prev_end_;
    body.errors = static_cast<std::uint32_t>(errors_.size());
    // What the body reaches, counted from its start as for an open read.
    const std::uint32_t depth = depth_;
    const std::uint32_t deepest = deepest_;
    const std::uint32_t relied = relied_;
    deepest_ = depth_;
    relied_ = 0;
    arrow->body = parse_assignment(false);
    body.kept.deepest = deepest_ - depth;
    body.kept.reach = std::max(deepest_, relied_) - depth;
    deepest_ = std::max(deepest_, deepest);
    relied_ = std::max(relied_, relied);
    body.kept.end_lexer = lex_.save();
    body.kept.end_prev_end = prev_end_;
    body.kept.node = arrow->body;
    body.kept.depends_on_async = read_depends_on_async_;
    read_depends_on_async_ = read_depends_on_async_ || depends_on_async;
    finish(arrow);
}

void Parser::keep_body(const BodyStart& body) {
    if (errors_.size() >= kMaxParseErrors) {
        return; // an error past the limit was dropped, and a reuse could not tell which
    }
    KeptBody kept = body.kept;
    kept.errors_begin = static_cast<std::uint32_t>(failed_read_errors_.size());
    failed_read_errors_.insert(failed_read_errors_.end(), errors_.begin() + body.errors,
                               errors_.end());
    kept.errors_end = static_cast<std::uint32_t>(failed_read_errors_.size());
    // A body that does not depend on the context's in_async serves a reading either way.
    kept_bodies_[kept.depends_on_async ? body.key : body.key & ~kAsyncKeyBit] = kept;
    failed_before_ = std::max(failed_before_, lex_.pos());
    mark_reads();
}

Node* Parser::take_kept_body(std::uint64_t key) {
    auto found = kept_bodies_.find(key);
    if (found == kept_bodies_.end() && (key & kAsyncKeyBit) != 0) {
        found = kept_bodies_.find(key & ~kAsyncKeyBit);
    }
    if (found == kept_bodies_.end()) {
        return nullptr;
    }
    const KeptBody kept = found->second;
    if ((kept.depends_on_async && found->first != key) || !same_state(kept.lexer, lex_.save()) ||
        kept.prev_end != prev_end_ || depth_ + kept.reach > options_.max_depth) {
        return nullptr;
    }
    read_depends_on_async_ = read_depends_on_async_ || kept.depends_on_async;
    // Once: its nodes then belong to the tree that takes them.
    kept_bodies_.erase(found);
    deepest_ = std::max(deepest_, depth_ + kept.deepest);
    relied_ = std::max(relied_, depth_ + kept.reach);
    replay_errors(kept.errors_begin, kept.errors_end);
    // What it steps over is not read again.
    backtracked_ -= kept.end_lexer.pos - kept.lexer.pos;
    lex_.restore(kept.end_lexer);
    prev_end_ = kept.end_prev_end;
    return kept.node;
}

} // namespace tolv::syntax::detail
