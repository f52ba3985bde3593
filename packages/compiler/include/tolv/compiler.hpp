#pragma once

// The compiler library's public interface, one module per header.
#include <tolv/config.hpp>
#include <tolv/config_input.hpp>
#include <tolv/diagnostic.hpp>
