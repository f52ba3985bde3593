#pragma once

// The update mode of the module cases. With TOLV_UPDATE_FIXTURES=1 in the environment, every
// case's expected files and the preamble files are rewritten from what the transform gives now,
// for review in the diff; the tests then check against what was written.

namespace tolv::transform {

// Rewrites the expected files at most once per test program, and only when asked to.
void update_module_fixtures_if_asked();

} // namespace tolv::transform
