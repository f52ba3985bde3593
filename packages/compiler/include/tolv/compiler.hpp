#pragma once

// The compiler library's public interface, one module per header.
#include <tolv/diagnostic.hpp>
