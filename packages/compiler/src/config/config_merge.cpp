/*
 * Folds configuration layers into one resolved TailwindConfig. resolve_config_input_at first folds
 * a layer's presets into the running base, depth-first and in list order. resolve_own_input then
 * lays the layer's own settings on top, so later layers win. Within the theme, a scale the layer
 * sets itself replaces the inherited one whole, while its `extend` counterpart merges into it by
 * key. Colours extend palette by palette and rem settings override field by field, while plugin
 * utilities and variants merge by key and motion is replaced only when a layer gives one.
 */
#include <utility>
#include <vector>

#include <tolv/config_merge.hpp>

#include "config/unicode_lower.hpp"

namespace tolv {
namespace {

// Moves every entry of `entries` into `target`, an entry replacing a target entry of its key.
template <typename Value>
void insert_all(ConfigMap<Value>& target, ConfigMap<Value>&& entries) {
    // Extracting node by node moves keys and values instead of copying them. On a key clash only
    // the value is moved, so the target keeps its own node. Example: target {a:1, b:2} with
    // entries {b:3, c:4} gives {a:1, b:3, c:4}.
    while (!entries.empty()) {
        auto node = entries.extract(entries.begin());
        if (auto it = target.find(node.key()); it != target.end()) {
            it->second = std::move(node.mapped());
        } else {
            target.insert(std::move(node));
        }
    }
}

// True only for a palette with no shades; a single colour is never an empty palette.
bool is_empty_palette(const ColorValue& color) {
    const ColorValue::Palette* palette = color.as_palette();
    return palette != nullptr && palette->empty();
}

// Shades of an extend palette go into an inherited palette; any other value replaces the
// inherited one as given. A new name is added unless it is a palette without shades.
void extend_colors(ConfigMap<ColorValue>& colors, ConfigMap<ColorValue>&& extend) {
    while (!extend.empty()) {
        auto node = extend.extract(extend.begin());
        ColorValue& value = node.mapped();
        auto it = colors.find(node.key());
        if (it == colors.end()) {
            if (!is_empty_palette(value)) {
                colors.insert(std::move(node));
            }
            continue;
        }
        // When both sides are palettes, shades merge by shade name. For example, inherited {500:x,
        // 600:y} extended by {600:z} gives {500:x, 600:z}, and an empty extend palette here leaves
        // the inherited one unchanged.
        auto* inherited = std::get_if<ColorValue::Palette>(&it->second.value);
        auto* shades = std::get_if<ColorValue::Palette>(&value.value);
        if (inherited != nullptr && shades != nullptr) {
            insert_all(*inherited, std::move(*shades));
        } else {
            it->second = std::move(value);
        }
    }
}

// Each field the layer sets overwrites the one in `rem`, and an unset field keeps its inherited
// value. The x and y of the base resolution are taken separately.
void apply_rem_layer(RemConfig& rem, std::optional<RemConfigInput>&& layer) {
    if (!layer) {
        return;
    }
    if (layer->base) {
        rem.base = *layer->base;
    }
    if (layer->min) {
        rem.min = *layer->min;
    }
    if (layer->max) {
        rem.max = *layer->max;
    }
    if (layer->baseResolution) {
        if (layer->baseResolution->x) {
            rem.baseResolution.x = *layer->baseResolution->x;
        }
        if (layer->baseResolution->y) {
            rem.baseResolution.y = *layer->baseResolution->y;
        }
    }
    // A given pinnedUnder list replaces the inherited list whole rather than appending to it, with
    // every name lowercased by config::to_lower_unicode.
    if (layer->pinnedUnder) {
        std::vector<std::string> pinned;
        pinned.reserve(layer->pinnedUnder->size());
        for (const std::string& name : *layer->pinnedUnder) {
            pinned.push_back(config::to_lower_unicode(name));
        }
        rem.pinnedUnder = std::move(pinned);
    }
}

// A scale the layer sets itself wins outright and its `extend` is ignored; otherwise extend
// entries overwrite or join the inherited ones by key. Example: base {sm:1} with extend {md:2} and
// no own gives {sm:1, md:2}, while own {lg:3} gives {lg:3}.
template <typename Value>
ConfigMap<Value> resolve_scale(ConfigMap<Value>&& base, std::optional<ConfigMap<Value>>&& extend,
                               std::optional<ConfigMap<Value>>&& own) {
    if (own) {
        return std::move(*own);
    }
    if (extend) {
        insert_all(base, std::move(*extend));
    }
    return std::move(base);
}

// Utilities and variants merge by name, with the layer's entry winning. Motion changes only when
// the layer gives one, so a layer without motion keeps the inherited driver.
PluginConfig resolve_plugins(PluginConfig base, PluginConfig&& layer) {
    insert_all(base.utilities, std::move(layer.utilities));
    insert_all(base.variants, std::move(layer.variants));
    if (layer.motion) {
        base.motion = std::move(layer.motion);
    }
    return base;
}

// The layer's `extend` is taken out once and its parts are handed to each scale. A layer without
// `extend` behaves as one whose extend parts are all absent.
ThemeConfig resolve_theme(ThemeConfig base, ThemeConfigInput&& layer) {
    ThemeConfigExtendInput extend =
        layer.extend ? std::move(*layer.extend) : ThemeConfigExtendInput{};
    // Built fresh rather than from `base`, so only the fields assigned below carry over.
    ThemeConfig theme;
    if (layer.colors) {
        // A layer that sets its colours itself gets nothing from its own `extend.colors`.
        theme.colors = normalize_color_registry(std::move(*layer.colors));
    } else {
        // Without a colour list of its own, the layer extends the inherited registry.
        // extend_colors skips empty palettes under names not yet present.
        theme.colors = std::move(base.colors);
        if (extend.colors) {
            extend_colors(theme.colors, std::move(*extend.colors));
        }
    }
    theme.radius = resolve_theme_scale(std::move(base.radius), std::move(extend.radius),
                                       std::move(layer.radius));
    theme.spacing = resolve_theme_scale(std::move(base.spacing), std::move(extend.spacing),
                                        std::move(layer.spacing));
    theme.fontFamily = resolve_theme_scale(std::move(base.fontFamily), std::move(extend.fontFamily),
                                           std::move(layer.fontFamily));
    theme.screens = resolve_theme_scale(std::move(base.screens), std::move(extend.screens),
                                        std::move(layer.screens));
    theme.rem =
        resolve_rem_config(std::move(base.rem), std::move(extend.rem), std::move(layer.rem));
    // `replaced` stays empty: it only has a meaning for the configuration the preamble embeds.
    return theme;
}

} // namespace

// Each preset is resolved against the base built so far, its own presets first. With presets [A,
// B] the order is A's presets, A, B's presets, B, then `input` itself.
TailwindConfig resolve_config_input_at(TailwindConfigInput input, TailwindConfig base,
                                       std::uint32_t depth) {
    // Taking the presets out with std::exchange leaves `input` without them, so resolve_own_input
    // sees only the layer's own settings.
    std::optional<std::vector<TailwindConfigInput>> presets =
        std::exchange(input.presets, std::nullopt);
    // At depth PRESET_DEPTH_LIMIT and beyond, a layer's presets are dropped without an error, but
    // its own settings still apply.
    if (presets && depth < PRESET_DEPTH_LIMIT) {
        for (TailwindConfigInput& preset : *presets) {
            base = resolve_config_input_at(std::move(preset), std::move(base), depth + 1);
        }
    }
    return resolve_own_input(std::move(input), std::move(base));
}

// preflight and framework override only when set. Plugins and theme merge through their resolvers,
// and an absent section leaves the base's section untouched.
TailwindConfig resolve_own_input(TailwindConfigInput layer, TailwindConfig base) {
    if (layer.preflight) {
        base.preflight = *layer.preflight;
    }
    if (layer.framework) {
        base.framework = *layer.framework;
    }
    if (layer.plugins) {
        base.plugins = resolve_plugins(std::move(base.plugins), std::move(*layer.plugins));
    }
    if (layer.theme) {
        base.theme = resolve_theme(std::move(base.theme), std::move(*layer.theme));
    }
    return base;
}

ConfigMap<std::string> resolve_theme_scale(ConfigMap<std::string> base,
                                           std::optional<ConfigMap<std::string>> extend,
                                           std::optional<ConfigMap<std::string>> own) {
    return resolve_scale(std::move(base), std::move(extend), std::move(own));
}

ConfigMap<std::uint32_t> resolve_theme_scale(ConfigMap<std::uint32_t> base,
                                             std::optional<ConfigMap<std::uint32_t>> extend,
                                             std::optional<ConfigMap<std::uint32_t>> own) {
    return resolve_scale(std::move(base), std::move(extend), std::move(own));
}

// Drops every palette without shades; single colours and palettes with shades stay.
ConfigMap<ColorValue> normalize_color_registry(ConfigMap<ColorValue> colors) {
    std::erase_if(colors, [](const auto& entry) { return is_empty_palette(entry.second); });
    return colors;
}

// The extend layer is applied before the own layer, so a field set in both takes the own value.
RemConfig resolve_rem_config(RemConfig base, std::optional<RemConfigInput> extend,
                             std::optional<RemConfigInput> own) {
    apply_rem_layer(base, std::move(extend));
    apply_rem_layer(base, std::move(own));
    // Keeps max no smaller than min: min 12 with max 10 gives max 12, and min is never lowered.
    if (base.min > base.max) {
        base.max = base.min;
    }
    return base;
}

} // namespace tolv
