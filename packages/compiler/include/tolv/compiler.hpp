#pragma once

// The compiler library's public interface, one module per header.
#include <tolv/class_analysis.hpp>
#include <tolv/class_resolution.hpp>
#include <tolv/class_token.hpp>
#include <tolv/completion_keys.hpp>
#include <tolv/config.hpp>
#include <tolv/config_input.hpp>
#include <tolv/config_loading.hpp>
#include <tolv/config_merge.hpp>
#include <tolv/default_config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/diagnostics.hpp>
#include <tolv/family_dispatch.hpp>
#include <tolv/font_resolvers.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>
#include <tolv/opacity_composition.hpp>
#include <tolv/pending_axes.hpp>
#include <tolv/plugin_expansion.hpp>
#include <tolv/rem_scaling.hpp>
#include <tolv/style_ir.hpp>
#include <tolv/theme_resolvers.hpp>
#include <tolv/utility_parser.hpp>
#include <tolv/variant_condition.hpp>
#include <tolv/variant_registry.hpp>
