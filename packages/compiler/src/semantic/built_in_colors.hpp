#pragma once

namespace tolv {

// Makes the index of the built-in theme's colours that colour classes are found through; only
// the first call does anything.
void prepare_built_in_colors();

} // namespace tolv
