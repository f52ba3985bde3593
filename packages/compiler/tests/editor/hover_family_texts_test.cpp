/*
 * Pins the hover text for each utility family. In each row ‸ puts the cursor inside a className
 * token and «» gives the expected range. The row expects a display line naming the token and the
 * Roblox property it drives, and a documentation sentence. Rows without «» must produce no hover
 * at all. Rows go through expect_hovers, which calls get_hover_impl once per row. Lengths are
 * written as rem with the pixel value at the base viewport unless the configuration fixes the rem,
 * and colours are written as Color3.fromRGB calls.
 */
#include <gtest/gtest.h>

#include "hover_cases.hpp"

namespace tolv {
namespace {

using testing::expect_hovers;

// Built-in configuration: red-500 is Color3.fromRGB(251, 44, 54), rem base 16 between 8 and 64.

TEST(HoverFamilyTexts, Colors) {
    // The opacity suffix becomes transparency as 1 minus opacity: bg /50 gives 0.5, image-white/25
    // gives ImageTransparency 0.75, and scrollbar /75 gives 0.25. Hex #ff8800 is printed as 255,
    // 136, 0. The cursor may sit at the start, inside or at the end of a token, and the range
    // still covers all of it. divide-transparent, an unknown key and opacity 150 give no hover,
    // while shadow-transparent and from-transparent get their own sentences.
    expect_hovers({
        {R"(<Card className="«‸bg-[#ff8800]/50»" />)", "`bg-[#ff8800]/50` -> BackgroundColor3",
         "Sets `BackgroundColor3` to `Color3.fromRGB(255, 136, 0)`. Sets `BackgroundTransparency` "
         "to `0.5`."},
        {R"(<Card className="«bg-transparent‸»" />)", "`bg-transparent` -> BackgroundColor3",
         "Sets the matching Roblox transparency prop for `BackgroundColor3`."},
        {R"(<textlabel className="«text-red‸-500»" />)", "`text-red-500` -> TextColor3",
         "Sets `TextColor3` to `Color3.fromRGB(251, 44, 54)`."},
        {R"(<imagelabel className="«‸image-white/25»" />)", "`image-white/25` -> ImageColor3",
         "Sets `ImageColor3` to `Color3.fromRGB(255, 255, 255)`. Sets `ImageTransparency` to "
         "`0.75`."},
        {R"(<textbox className="«‸placeholder-red-500»" />)",
         "`placeholder-red-500` -> PlaceholderColor3",
         "Sets `PlaceholderColor3` to `Color3.fromRGB(251, 44, 54)`."},
        {R"(<scrollingframe className="«‸scrollbar-red-500/75»" />)",
         "`scrollbar-red-500/75` -> ScrollBarImageColor3",
         "Sets `ScrollBarImageColor3` to `Color3.fromRGB(251, 44, 54)`. Sets "
         "`ScrollBarImageTransparency` to `0.25`."},
        {R"(<frame className="«‸divide-red-500/50»" />)", "`divide-red-500/50` -> separator color",
         "Paints the `divide-x`/`divide-y` separators with `Color3.fromRGB(251, 44, 54)`. Sets "
         "each separator's `BackgroundTransparency` to `0.5`."},
        {R"(<frame className="«‸divide-red-500»" />)", "`divide-red-500` -> separator color",
         "Paints the `divide-x`/`divide-y` separators with `Color3.fromRGB(251, 44, 54)`."},
        {R"(<frame className="‸divide-transparent" />)", "", ""},
        {R"(<frame className="«‸shadow-red-500»" />)", "`shadow-red-500` -> UIShadow.Color",
         "Sets `UIShadow.Color` to `Color3.fromRGB(251, 44, 54)`."},
        {R"(<frame className="«‸shadow-transparent»" />)", "`shadow-transparent` -> UIShadow.Color",
         "Sets `UIShadow.Transparency` to `1`."},
        {R"(<frame className="«‸bg-gradient-to-b»" />)",
         "`bg-gradient-to-b` -> UIGradient.Rotation",
         "Creates a Roblox UIGradient with `Rotation = 90`. Combine with `from-*`, `via-*`, and "
         "`to-*` color stops."},
        {R"(<frame className="«‸via-red-500/50»" />)", "`via-red-500/50` -> UIGradient.Color",
         "Adds a `via` color stop `Color3.fromRGB(251, 44, 54)` to the parent's UIGradient. Sets "
         "its `UIGradient.Transparency` keypoint to `0.5`."},
        {R"(<frame className="«‸to-black»" />)", "`to-black` -> UIGradient.Color",
         "Adds a `to` color stop `Color3.fromRGB(0, 0, 0)` to the parent's UIGradient."},
        {R"(<frame className="«‸from-transparent»" />)", "`from-transparent` -> UIGradient.Color",
         "`transparent` gradient stops are not lowered to UIGradient yet."},
        {R"(<frame className="‸bg-nope-500" />)", "", ""},
        {R"(<frame className="‸bg-red-500/150" />)", "", ""},
    });
}

// Thicknesses in pixels are divided by the base 16: border is 1px, or 0.0625rem, and bracketed rem
// values convert back, so 0.5rem is 8px. border-red-500 states transparency 0 even without a
// suffix, so the colour always comes with its transparency. border-dashed and border-3 get a hover
// saying they are unsupported, with no property in the display, while border-nope gives none.
TEST(HoverFamilyTexts, BordersRingsAndCorners) {
    // ring and outline write to the same UIStroke with ApplyStrokeMode Border: ring is 3px, or
    // 0.1875rem, outline 2px, or 0.125rem, and ring-[0.25rem] is 4px. Corner sides list both radii
    // they set. rounded-bl-[12px] is 12 / 16 = 0.75rem, and a percentage becomes a scale UDim, so
    // 50% is new UDim(0.5, 0). ring-dashed and rounded-nope give no hover.
    expect_hovers({
        {R"(<frame className="«‸border»" />)", "`border` -> UIStroke.Thickness",
         "Creates a Roblox UIStroke with `Thickness` set to `0.0625rem` (1px at the base "
         "viewport)."},
        {R"(<frame className="«‸border-0»" />)", "`border-0` -> UIStroke.Thickness",
         "Sets `UIStroke.Thickness` to `0`."},
        {R"(<frame className="«‸border-[0.5rem]»" />)", "`border-[0.5rem]` -> UIStroke.Thickness",
         "Sets `UIStroke.Thickness` to `0.5rem` (8px at the base viewport)."},
        {R"(<frame className="«‸border-transparent»" />)",
         "`border-transparent` -> UIStroke.Transparency", "Sets `UIStroke.Transparency` to `1`."},
        {R"(<frame className="«‸border-bevel»" />)", "`border-bevel` -> UIStroke.LineJoinMode",
         "Sets `UIStroke.LineJoinMode` to `Enum.LineJoinMode.Bevel`."},
        {R"(<frame className="«‸border-dashed»" />)", "`border-dashed`",
         "This border utility is not supported on Roblox yet."},
        {R"(<frame className="«‸border-3»" />)", "`border-3`",
         "This border utility is not supported on Roblox yet."},
        {R"(<frame className="«‸border-red-500/50»" />)", "`border-red-500/50` -> UIStroke.Color",
         "Sets `UIStroke.Color` to the resolved `red-500` Color3 value `Color3.fromRGB(251, 44, "
         "54)` and `UIStroke.Transparency` to `0.5`."},
        {R"(<frame className="«‸border-red-500»" />)", "`border-red-500` -> UIStroke.Color",
         "Sets `UIStroke.Color` to the resolved `red-500` Color3 value `Color3.fromRGB(251, 44, "
         "54)` and `UIStroke.Transparency` to `0`."},
        {R"(<frame className="‸border-nope" />)", "", ""},
        {R"(<frame className="«‸ring»" />)", "`ring` -> UIStroke",
         "Sets `UIStroke.Thickness` to `0.1875rem` (3px at the base viewport) with "
         "`ApplyStrokeMode = Border`. Shares the same UIStroke as `border-*`."},
        {R"(<frame className="«‸outline»" />)", "`outline` -> UIStroke",
         "Sets `UIStroke.Thickness` to `0.125rem` (2px at the base viewport) with "
         "`ApplyStrokeMode = Border`. Shares the same UIStroke as `border-*`."},
        {R"(<frame className="«‸outline-none»" />)", "`outline-none` -> UIStroke",
         "Sets `UIStroke.Thickness` to `0` with `ApplyStrokeMode = Border`. Shares the same "
         "UIStroke as `border-*`."},
        {R"(<frame className="«‸ring-[0.25rem]»" />)", "`ring-[0.25rem]` -> UIStroke",
         "Sets `UIStroke.Thickness` to `0.25rem` (4px at the base viewport) with "
         "`ApplyStrokeMode = Border`. Shares the same UIStroke as `border-*`."},
        {R"(<frame className="«‸ring-red-500»" />)", "`ring-red-500` -> UIStroke",
         "Sets `UIStroke.Color` to `Color3.fromRGB(251, 44, 54)`. Shares the same UIStroke as "
         "`border-*`."},
        {R"(<frame className="«‸outline-transparent»" />)", "`outline-transparent` -> UIStroke",
         "Sets `UIStroke.Transparency` to `1`."},
        {R"(<frame className="‸ring-dashed" />)", "", ""},
        {R"(<frame className="«‸rounded»" />)", "`rounded` -> UICorner.CornerRadius",
         "Sets `UICorner.CornerRadius` to `0.25rem` (4px at the base viewport)."},
        {R"(<frame className="«‸rounded-t»" />)",
         "`rounded-t` -> UICorner.TopLeftRadius, UICorner.TopRightRadius",
         "Sets `UICorner.TopLeftRadius`, `UICorner.TopRightRadius` to `0.25rem` (4px at the base "
         "viewport)."},
        {R"(<frame className="«‸rounded-bl-[12px]»" />)",
         "`rounded-bl-[12px]` -> UICorner.BottomLeftRadius",
         "Sets `UICorner.BottomLeftRadius` to `0.75rem` (12px at the base viewport)."},
        {R"(<frame className="«‸rounded-r-[50%]»" />)",
         "`rounded-r-[50%]` -> UICorner.TopRightRadius, UICorner.BottomRightRadius",
         "Sets `UICorner.TopRightRadius`, `UICorner.BottomRightRadius` to `new UDim(0.5, 0)`."},
        {R"(<frame className="‸rounded-nope" />)", "", ""},
    });
}

// fit and auto set AutomaticSize on the prefix's axis, and size-auto on both, as XY. Fractions and
// percentages become scales printed to ten decimals at most, so w-1/3 gives 0.3333333333 and
// w-[50%] gives 0.5. basis-* names the row main axis, Size.X, and min-/max- go to UISizeConstraint
// rather than Size.
TEST(HoverFamilyTexts, Sizes) {
    // One spacing step is a quarter rem: h-4 is 1rem, or 16px, and max-h-8 is 2rem, or 32px. full
    // writes scale 1, and w-nope has no hover.
    expect_hovers({
        {R"(<frame className="«‸w-fit»" />)", "`w-fit` -> AutomaticSize",
         "Sets `AutomaticSize` to `Enum.AutomaticSize.X`."},
        {R"(<frame className="«‸w-auto»" />)", "`w-auto` -> AutomaticSize",
         "Sets `AutomaticSize` to `Enum.AutomaticSize.X`."},
        {R"(<frame className="«‸h-fit»" />)", "`h-fit` -> AutomaticSize",
         "Sets `AutomaticSize` to `Enum.AutomaticSize.Y`."},
        {R"(<frame className="«‸size-auto»" />)", "`size-auto` -> AutomaticSize",
         "Sets `AutomaticSize` to `Enum.AutomaticSize.XY`."},
        {R"(<frame className="«‸h-4»" />)", "`h-4` -> Roblox Size.Y",
         "Sets `Size.Y` using offset `1rem` (16px at the base viewport)."},
        {R"(<frame className="«‸size-full»" />)", "`size-full` -> Roblox Size",
         "Sets `Size` using scale 1."},
        {R"(<frame className="«‸w-[50%]»" />)", "`w-[50%]` -> Roblox Size.X",
         "Sets `Size.X` using scale 0.5."},
        {R"(<frame className="«‸w-1/3»" />)", "`w-1/3` -> Roblox Size.X",
         "Sets `Size.X` using scale 0.3333333333."},
        {R"(<frame className="‸w-nope" />)", "", ""},
        {R"(<frame className="«‸aspect-video»" />)",
         "`aspect-video` -> UIAspectRatioConstraint.AspectRatio",
         "Sets `UIAspectRatioConstraint.AspectRatio` to `1.7777777778`."},
        {R"(<frame className="«‸basis-auto»" />)", "`basis-auto` -> AutomaticSize",
         "Enables `AutomaticSize` on the X axis."},
        {R"(<frame className="«‸basis-1/2»" />)", "`basis-1/2` -> Roblox Size.X",
         "Sets the main-axis (row) size `Size.X` using scale 0.5."},
        {R"(<frame className="«‸min-w-4»" />)", "`min-w-4` -> UISizeConstraint.MinSize.X",
         "Sets `UISizeConstraint.MinSize.X` to `1rem` (16px at the base viewport)."},
        {R"(<frame className="«‸max-h-8»" />)", "`max-h-8` -> UISizeConstraint.MaxSize.Y",
         "Sets `UISizeConstraint.MaxSize.Y` to `2rem` (32px at the base viewport)."},
    });
}

// Padding uses the same quarter-rem steps: p-4 is 1rem, or 16px, and px-2 is 0.5rem, or 8px.
// Bracketed pixels divide by 16, so pb-[10px] is 0.625rem. Zero is written as new UDim(0, 0) with
// no pixel note. px names both sides it sets, separated by a slash.
TEST(HoverFamilyTexts, Spacing) {
    // Positive margins wrap the element in a margin box and name the sides. Negative ones shift
    // Position instead, with the sign carried into both rem and pixels (-mt-4 gives -1rem, or
    // -16px). space-x and space-y pair the list padding with a fill direction, and auto margins
    // centre on one axis through AnchorPoint and Position.
    expect_hovers({
        {R"(<frame className="«‸p-4»" />)", "`p-4` -> UIPadding",
         "Sets `UIPadding` to `1rem` (16px at the base viewport)."},
        {R"(<frame className="«‸px-2»" />)", "`px-2` -> UIPadding.PaddingLeft / PaddingRight",
         "Sets `UIPadding.PaddingLeft / PaddingRight` to `0.5rem` (8px at the base viewport)."},
        {R"(<frame className="«‸pb-[10px]»" />)", "`pb-[10px]` -> UIPadding.PaddingBottom",
         "Sets `UIPadding.PaddingBottom` to `0.625rem` (10px at the base viewport)."},
        {R"(<frame className="«‸pl-0»" />)", "`pl-0` -> UIPadding.PaddingLeft",
         "Sets `UIPadding.PaddingLeft` to `new UDim(0, 0)`."},
        {R"(<frame className="‸p-nope" />)", "", ""},
        {R"(<frame className="«‸gap-4»" />)", "`gap-4` -> UIListLayout.Padding",
         "Sets `UIListLayout.Padding` to `1rem` (16px at the base viewport)."},
        {R"(<frame className="«‸mt-4»" />)", "`mt-4` -> margin box",
         "Wraps the element in a transparent margin box padded by `1rem` (16px at the base "
         "viewport) on the top."},
        {R"(<frame className="«‸mx-4»" />)", "`mx-4` -> margin box",
         "Wraps the element in a transparent margin box padded by `1rem` (16px at the base "
         "viewport) on the left and right."},
        {R"(<frame className="«‸-mt-4»" />)", "`-mt-4` -> margin box",
         "Shifts `Position` by `-1rem` (-16px at the base viewport) (negative margins pull from "
         "the top/left edge)."},
        {R"(<frame className="«‸-ml-2»" />)", "`-ml-2` -> margin box",
         "Shifts `Position` by `-0.5rem` (-8px at the base viewport) (negative margins pull from "
         "the top/left edge)."},
        {R"(<frame className="«‸space-y-2»" />)", "`space-y-2` -> UIListLayout.Padding",
         "Sets `UIListLayout.Padding` to `0.5rem` (8px at the base viewport) with `FillDirection "
         "= Enum.FillDirection.Vertical`."},
        {R"(<frame className="«‸space-x-2»" />)", "`space-x-2` -> UIListLayout.Padding",
         "Sets `UIListLayout.Padding` to `0.5rem` (8px at the base viewport) with `FillDirection "
         "= Enum.FillDirection.Horizontal`."},
        {R"(<frame className="«‸mx-auto»" />)", "`mx-auto` -> AnchorPoint + Position",
         "Centers the element on the X axis with `AnchorPoint.X = 0.5` and `Position.X = "
         "UDim(0.5, 0)`."},
        {R"(<frame className="«‸my-auto»" />)", "`my-auto` -> AnchorPoint + Position",
         "Centers the element on the Y axis with `AnchorPoint.Y = 0.5` and `Position.Y = "
         "UDim(0.5, 0)`."},
    });
}

// Each transition group names the properties it tweens, with a 0.15s default. Durations and delays
// are milliseconds shown as seconds: 150 is 0.15s and 1000 is 1s. ease-linear still reports the
// InOut direction.
TEST(HoverFamilyTexts, Motion) {
    // A non-numeric duration, a duration as large as 4294967296, transition-width and animate-ping
    // all give no hover. animate-none is described as stopping the preset animation.
    expect_hovers({
        {R"(<frame className="«‸transition»" />)", "`transition` -> TweenService",
         "Tweens runtime style changes with TweenService (0.15s by default), covering every "
         "tweenable prop, on the element and on the UI* helpers under it. Combine with "
         "`duration-*`, `ease-*`, and `delay-*`."},
        {R"(<frame className="«‸transition-colors»" />)", "`transition-colors` -> TweenService",
         "Tweens runtime style changes with TweenService (0.15s by default), covering colour "
         "props, including `UIStroke.Color` and `UIShadow.Color`. Combine with `duration-*`, "
         "`ease-*`, and `delay-*`."},
        {R"(<frame className="«‸transition-transform»" />)",
         "`transition-transform` -> TweenService",
         "Tweens runtime style changes with TweenService (0.15s by default), covering "
         "`Position`, `Size`, `Rotation`, `AnchorPoint`, and `UIScale.Scale`. Combine with "
         "`duration-*`, `ease-*`, and `delay-*`."},
        {R"(<frame className="«‸transition-none»" />)", "`transition-none` -> TweenService",
         "Disables the transition; runtime style changes apply instantly."},
        {R"(<frame className="‸transition-width" />)", "", ""},
        {R"(<frame className="«‸duration-150»" />)", "`duration-150` -> TweenInfo",
         "Sets the transition duration to `0.15s`."},
        {R"(<frame className="«‸delay-1000»" />)", "`delay-1000` -> TweenInfo",
         "Sets the transition delay to `1s`."},
        {R"(<frame className="‸duration-fast" />)", "", ""},
        {R"(<frame className="‸duration-4294967296" />)", "", ""},
        {R"(<frame className="«‸ease-in-out»" />)", "`ease-in-out` -> TweenInfo",
         "Sets the transition easing to `Enum.EasingStyle.Quad` / `Enum.EasingDirection.InOut`."},
        {R"(<frame className="«‸ease-linear»" />)", "`ease-linear` -> TweenInfo",
         "Sets the transition easing to `Enum.EasingStyle.Linear` / "
         "`Enum.EasingDirection.InOut`."},
        {R"(<frame className="«‸animate-spin»" />)", "`animate-spin` -> TweenService loop",
         "Loop Rotation a full turn every second."},
        {R"(<frame className="«‸animate-none»" />)", "`animate-none` -> TweenService loop",
         "Stop the preset animation."},
        {R"(<frame className="‸animate-ping" />)", "", ""},
    });
}

// opacity names only the transparency properties the host has: background and text for textlabel,
// background and image for imagebutton, GroupTransparency for canvasgroup, and background alone
// for frame. On a component it fades the whole subtree it renders. Transparency is 1 minus opacity
// / 100, so opacity-25 gives 0.75 and opacity-0 gives 1. opacity-150 gives no hover.
TEST(HoverFamilyTexts, Effects) {
    // divide-x is a 1px vertical separator, written 0.0625rem, and divide-y-2 a 2px horizontal
    // one, written 0.125rem. shadow sizes print BlurRadius, Offset and Transparency, with a note
    // that BlurRadius scales with the rem. shadow-inner still gets a hover explaining that inset
    // shadows cannot be drawn.
    expect_hovers({
        {R"(<textlabel className="«‸opacity-50»" />)",
         "`opacity-50` -> BackgroundTransparency, TextTransparency",
         "Fades this element to `0.5` transparency, and composes into the subtree under it."},
        {R"(<imagebutton className="«‸opacity-25»" />)",
         "`opacity-25` -> BackgroundTransparency, ImageTransparency",
         "Fades this element to `0.75` transparency, and composes into the subtree under it."},
        {R"(<canvasgroup className="«‸opacity-50»" />)", "`opacity-50` -> GroupTransparency",
         "Fades this element to `0.5` transparency, and composes into the subtree under it."},
        {R"(<frame className="«‸opacity-0»" />)", "`opacity-0` -> BackgroundTransparency",
         "Fades this element to `1` transparency, and composes into the subtree under it."},
        {R"(<Card className="«‸opacity-50»" />)", "`opacity-50` -> the component's subtree",
         "Fades everything this component renders to `0.5` transparency, multiplied with any "
         "fade it is already nested in."},
        {R"(<frame className="‸opacity-150" />)", "", ""},
        {R"(<frame className="«‸divide-x»" />)", "`divide-x` -> child separators",
         "Inserts a `0.0625rem` (1px at the base viewport) vertical separator frame between the "
         "element's children. Not compatible with children that set an explicit `LayoutOrder`."},
        {R"(<frame className="«‸divide-y-2»" />)", "`divide-y-2` -> child separators",
         "Inserts a `0.125rem` (2px at the base viewport) horizontal separator frame between the "
         "element's children. Not compatible with children that set an explicit `LayoutOrder`."},
        {R"(<frame className="«‸shadow»" />)", "`shadow` -> UIShadow",
         "Creates a Roblox UIShadow with `BlurRadius = 3`, `Offset = (0, 1)`, and `Transparency "
         "= 0.9`. `BlurRadius` scales with the viewport rem."},
        {R"(<frame className="«‸shadow-2xl»" />)", "`shadow-2xl` -> UIShadow",
         "Creates a Roblox UIShadow with `BlurRadius = 50`, `Offset = (0, 25)`, and "
         "`Transparency = 0.75`. `BlurRadius` scales with the viewport rem."},
        {R"(<frame className="«‸shadow-none»" />)", "`shadow-none` -> UIShadow.Enabled",
         "Sets `UIShadow.Enabled` to `false`."},
        {R"(<frame className="«‸shadow-inner»" />)", "`shadow-inner`",
         "`shadow-inner` is not supported; Roblox `UIShadow` cannot render inset shadows."},
    });
}

// Each token here maps to a single host property, and the display names that property. The
// scrollbar width follows the quarter-rem steps, so scrollbar-w-2 is 0.5rem, or 8px.
TEST(HoverFamilyTexts, HostSettings) {
    // canvas-none on Card still resolves, since a component has no host to filter the utility
    // against.
    expect_hovers({
        {R"(<imagelabel className="«‸object-cover»" />)", "`object-cover` -> ScaleType",
         "Sets `ScaleType` to `Enum.ScaleType.Crop`."},
        {R"(<imagebutton className="«‸object-tile»" />)", "`object-tile` -> ScaleType",
         "Sets `ScaleType` to `Enum.ScaleType.Tile`."},
        {R"(<frame className="«‸pointer-events-none»" />)", "`pointer-events-none` -> Interactable",
         "Sets `Interactable` to `false`."},
        {R"(<scrollingframe className="«‸overscroll-contain»" />)",
         "`overscroll-contain` -> ElasticBehavior",
         "Sets `ElasticBehavior` to `Enum.ElasticBehavior.WhenScrollable`."},
        {R"(<scrollingframe className="«‸scroll-none»" />)", "`scroll-none` -> ScrollingEnabled",
         "Sets `ScrollingEnabled` to `false`."},
        {R"(<scrollingframe className="«‸scroll-xy»" />)", "`scroll-xy` -> ScrollingDirection",
         "Sets `ScrollingDirection` to `Enum.ScrollingDirection.XY`."},
        {R"(<scrollingframe className="«‸scrollbar-none»" />)",
         "`scrollbar-none` -> ScrollBarThickness", "Sets `ScrollBarThickness` to `0`."},
        {R"(<scrollingframe className="«‸scrollbar-w-2»" />)",
         "`scrollbar-w-2` -> ScrollBarThickness",
         "Sets `ScrollBarThickness` to `0.5rem` (8px at the base viewport)."},
        {R"(<scrollingframe className="«‸canvas-auto-y»" />)",
         "`canvas-auto-y` -> AutomaticCanvasSize",
         "Sets `AutomaticCanvasSize` to `Enum.AutomaticSize.Y`."},
        {R"(<Card className="«‸canvas-none»" />)", "`canvas-none` -> AutomaticCanvasSize",
         "Sets `AutomaticCanvasSize` to `Enum.AutomaticSize.None`."},
    });
}

// z-auto has no hover, while the bracketed z-[-3] sets ZIndex to -3. right and bottom measure from
// the far edge: right-4 is scale 1 plus offset -1rem, and bottom-1/2 is scale 0.5. Fractional
// translate moves by a share of the element's own size through AnchorPoint, while translate-x-0 is
// printed as 0 pixels.
TEST(HoverFamilyTexts, PositionAndTransform) {
    // scale-105 becomes 105 / 100 = 1.05. order-first is -9999 and -order-2 is -2, but
    // -order-first gives no hover.
    expect_hovers({
        {R"(<frame className="«‸z-10»" />)", "`z-10` -> ZIndex", "Sets `ZIndex` to `10`."},
        {R"(<frame className="«‸z-[-3]»" />)", "`z-[-3]` -> ZIndex", "Sets `ZIndex` to `-3`."},
        {R"(<frame className="‸z-auto" />)", "", ""},
        {R"(<frame className="«‸rotate-45»" />)", "`rotate-45` -> Rotation",
         "Sets `Rotation` to `45`."},
        {R"(<frame className="«‸-rotate-45»" />)", "`-rotate-45` -> Rotation",
         "Sets `Rotation` to `-45`."},
        {R"(<frame className="«‸left-4»" />)", "`left-4` -> Roblox Position.X",
         "Sets `Position.X` using offset `1rem` (16px at the base viewport)."},
        {R"(<frame className="«‸-top-2»" />)", "`-top-2` -> Roblox Position.Y",
         "Sets `Position.Y` using offset `-0.5rem` (-8px at the base viewport)."},
        {R"(<frame className="«‸inset-1/2»" />)", "`inset-1/2` -> Roblox Position",
         "Sets `Position` using scale 0.5."},
        {R"(<frame className="«‸right-4»" />)", "`right-4` -> Roblox Position.X",
         "Sets `Position.X` from the right edge using scale 1 plus offset `-1rem` (-16px at the "
         "base viewport)."},
        {R"(<frame className="«‸bottom-1/2»" />)", "`bottom-1/2` -> Roblox Position.Y",
         "Sets `Position.Y` from the bottom edge using scale 0.5."},
        {R"(<frame className="«‸origin-top-left»" />)", "`origin-top-left` -> AnchorPoint",
         "Sets `AnchorPoint` to `new Vector2(0, 0)`."},
        {R"(<frame className="«‸translate-x-4»" />)", "`translate-x-4` -> Roblox transform",
         "Shifts `Position.X` by `1rem` (16px at the base viewport)."},
        {R"(<frame className="«‸-translate-y-[3px]»" />)",
         "`-translate-y-[3px]` -> Roblox transform",
         "Shifts `Position.Y` by `-0.1875rem` (-3px at the base viewport)."},
        {R"(<frame className="«‸translate-x-0»" />)", "`translate-x-0` -> Roblox transform",
         "Shifts `Position.X` by `0` pixels."},
        {R"(<frame className="«‸translate-x-1/2»" />)", "`translate-x-1/2` -> Roblox transform",
         "Shifts the element by `0.5` of its own size on the X axis via `AnchorPoint`."},
        {R"(<frame className="«‸scale-105»" />)", "`scale-105` -> UIScale.Scale",
         "Sets `UIScale.Scale` to `1.05`."},
        {R"(<frame className="«‸order-first»" />)", "`order-first` -> LayoutOrder",
         "Sets `LayoutOrder` to `-9999`."},
        {R"(<frame className="«‸-order-2»" />)", "`-order-2` -> LayoutOrder",
         "Sets `LayoutOrder` to `-2`."},
        {R"(<frame className="‸-order-first" />)", "", ""},
    });
}

// justify, items and content split between two kinds of property. between, around and stretch use
// the Flex properties with UIFlexAlignment values, and start, center and end use the Alignment
// properties: justify-center sets HorizontalAlignment Center, and items-end sets VerticalAlignment
// Bottom. items-between has no hover.
TEST(HoverFamilyTexts, Layout) {
    // grid-cols and grid-rows set FillDirectionMaxCells to their number and choose Horizontal or
    // Vertical fill; grid-cols-13 gives no hover. auto-rows and auto-cols size the other CellSize
    // axis in quarter-rem steps or bracketed pixels, so auto-rows-4 is 1rem and auto-cols-[10px]
    // is 0.625rem.
    expect_hovers({
        {R"(<frame className="«‸flex»" />)", "`flex` -> UIListLayout.FillDirection",
         "Sets `UIListLayout.FillDirection` to `Enum.FillDirection.Horizontal`."},
        {R"(<frame className="«‸flex-col»" />)", "`flex-col` -> UIListLayout.FillDirection",
         "Sets `UIListLayout.FillDirection` to `Enum.FillDirection.Vertical`."},
        {R"(<frame className="«‸justify-between»" />)",
         "`justify-between` -> UIListLayout.HorizontalFlex",
         "Sets `UIListLayout.HorizontalFlex` to `Enum.UIFlexAlignment.SpaceBetween`."},
        {R"(<frame className="«‸justify-center»" />)",
         "`justify-center` -> UIListLayout.HorizontalAlignment",
         "Sets `UIListLayout.HorizontalAlignment` to `Enum.HorizontalAlignment.Center`."},
        {R"(<frame className="«‸items-stretch»" />)",
         "`items-stretch` -> UIListLayout.VerticalFlex",
         "Sets `UIListLayout.VerticalFlex` to `Enum.UIFlexAlignment.Fill`."},
        {R"(<frame className="«‸items-end»" />)", "`items-end` -> UIListLayout.VerticalAlignment",
         "Sets `UIListLayout.VerticalAlignment` to `Enum.VerticalAlignment.Bottom`."},
        {R"(<frame className="‸items-between" />)", "", ""},
        {R"(<frame className="«‸content-around»" />)",
         "`content-around` -> UIListLayout.VerticalFlex",
         "Sets `UIListLayout.VerticalFlex` to `Enum.UIFlexAlignment.SpaceAround`."},
        {R"(<frame className="«‸content-center»" />)",
         "`content-center` -> UIListLayout.VerticalAlignment",
         "Sets `UIListLayout.VerticalAlignment` to `Enum.VerticalAlignment.Center`."},
        {R"(<frame className="«‸self-center»" />)", "`self-center` -> UIFlexItem.ItemLineAlignment",
         "Adds a Roblox UIFlexItem with `ItemLineAlignment = Enum.ItemLineAlignment.Center`."},
        {R"(<frame className="«‸grid»" />)", "`grid` -> UIGridLayout",
         "Adds a Roblox UIGridLayout with `SortOrder = Enum.SortOrder.LayoutOrder`. Combine with "
         "`grid-cols-*`, `grid-rows-*`, and `gap-*`."},
        {R"(<frame className="«‸grid-cols-3»" />)",
         "`grid-cols-3` -> UIGridLayout.FillDirectionMaxCells",
         "Adds a Roblox UIGridLayout with `FillDirection = Enum.FillDirection.Horizontal` and "
         "`FillDirectionMaxCells = 3`."},
        {R"(<frame className="«‸grid-rows-2»" />)",
         "`grid-rows-2` -> UIGridLayout.FillDirectionMaxCells",
         "Adds a Roblox UIGridLayout with `FillDirection = Enum.FillDirection.Vertical` and "
         "`FillDirectionMaxCells = 2`."},
        {R"(<frame className="‸grid-cols-13" />)", "", ""},
        {R"(<frame className="«‸auto-rows-4»" />)", "`auto-rows-4` -> UIGridLayout.CellSize.Y",
         "Sets the cross axis of `UIGridLayout.CellSize` to `1rem` (16px at the base viewport). "
         "`grid-cols-*`/`grid-rows-*` size the axis they fill; this names the other one."},
        {R"(<frame className="«‸auto-cols-[10px]»" />)",
         "`auto-cols-[10px]` -> UIGridLayout.CellSize.X",
         "Sets the cross axis of `UIGridLayout.CellSize` to `0.625rem` (10px at the base "
         "viewport). `grid-cols-*`/`grid-rows-*` size the axis they fill; this names the other "
         "one."},
        {R"(<frame className="«‸hidden»" />)", "`hidden` -> Visible", "Sets `Visible` to `false`."},
        {R"(<frame className="«‸visible»" />)", "`visible` -> Visible",
         "Sets `Visible` to `true`."},
        {R"(<frame className="«‸overflow-clip»" />)", "`overflow-clip` -> ClipsDescendants",
         "Sets `ClipsDescendants` to `true`."},
        {R"(<frame className="«‸overflow-visible»" />)", "`overflow-visible` -> ClipsDescendants",
         "Sets `ClipsDescendants` to `false`."},
        {R"(<frame className="«‸flex-wrap»" />)", "`flex-wrap` -> UIListLayout.Wraps",
         "Sets `UIListLayout.Wraps` to `true`."},
        {R"(<frame className="«‸flex-1»" />)", "`flex-1` -> UIFlexItem.FlexMode",
         "Adds a Roblox UIFlexItem with `FlexMode = Enum.UIFlexMode.Fill`."},
        {R"(<frame className="«‸shrink-0»" />)", "`shrink-0` -> UIFlexItem.FlexMode",
         "Adds a Roblox UIFlexItem with `FlexMode = Enum.UIFlexMode.None`."},
    });
}

// font weights and styles rebuild FontFace: italic writes the style as a third argument, and
// font-black writes Enum.FontWeight.Heavy. Case transforms touch only ASCII letters, and
// decorations enable RichText and wrap the escaped Text in a tag. TextSize follows the rem
// conversion: text-sm is 14px, or 0.875rem, and text-[18px] is 1.125rem. An unknown font family
// gives no hover.
TEST(HoverFamilyTexts, Typography) {
    // Opening of the default family's Font constructor; rows append the weight, the optional style
    // and the closing parenthesis.
    const std::string sans = R"(new Font("rbxasset://fonts/families/SourceSansPro.json", )";
    expect_hovers({
        {R"(<textlabel className="«‸leading-tight»" />)", "`leading-tight` -> LineHeight",
         "Sets `LineHeight` to `1.25`."},
        {R"(<textlabel className="«‸italic»" />)", "`italic` -> FontFace",
         "Sets `FontFace` to `" + sans + "Enum.FontWeight.Regular, Enum.FontStyle.Italic)`."},
        // The normal style is the font's own: the two-argument constructor.
        {R"(<textlabel className="«‸not-italic»" />)", "`not-italic` -> FontFace",
         "Sets `FontFace` to `" + sans + "Enum.FontWeight.Regular)`."},
        {R"(<textlabel className="«‸uppercase»" />)", "`uppercase` -> Text",
         "Uppercases the element's `Text` (ASCII letters only)."},
        {R"(<textlabel className="«‸lowercase»" />)", "`lowercase` -> Text",
         "Lowercases the element's `Text` (ASCII letters only)."},
        {R"(<textlabel className="«‸capitalize»" />)", "`capitalize` -> Text",
         "Uppercases the first ASCII letter of each word in the element's `Text`."},
        {R"(<textlabel className="«‸normal-case»" />)", "`normal-case` -> Text",
         "Removes the text transform."},
        {R"(<textlabel className="«‸underline»" />)", "`underline` -> Text",
         "Enables `RichText` and wraps the escaped `Text` in `<u>...</u>`."},
        {R"(<textlabel className="«‸line-through»" />)", "`line-through` -> Text",
         "Enables `RichText` and wraps the escaped `Text` in `<s>...</s>`."},
        {R"(<textlabel className="«‸no-underline»" />)", "`no-underline` -> Text",
         "Removes the text decoration."},
        {R"(<textlabel className="«‸whitespace-nowrap»" />)", "`whitespace-nowrap` -> TextWrapped",
         "Sets `TextWrapped` to `false`."},
        {R"(<textlabel className="«‸text-sm»" />)", "`text-sm` -> TextSize",
         "Sets `TextSize` to `0.875rem` (14px at the base viewport)."},
        {R"(<textlabel className="«‸text-[18px]»" />)", "`text-[18px]` -> TextSize",
         "Sets `TextSize` to `1.125rem` (18px at the base viewport)."},
        {R"(<textlabel className="«‸font-black»" />)", "`font-black` -> FontFace",
         "Sets `FontFace` to `" + sans + "Enum.FontWeight.Heavy)`."},
        {R"(<textlabel className="«‸font-mono»" />)", "`font-mono` -> FontFace",
         R"(Sets `FontFace` to `new Font("rbxasset://fonts/families/RobotoMono.json", )"
         "Enum.FontWeight.Regular)` from font family `mono`."},
        {R"(<textlabel className="‸font-nope" />)", "", ""},
        {R"(<textlabel className="«‸text-center»" />)", "`text-center` -> TextXAlignment",
         "Sets `TextXAlignment` to `Enum.TextXAlignment.Center`."},
        {R"(<textlabel className="«‸align-middle»" />)", "`align-middle` -> TextYAlignment",
         "Sets `TextYAlignment` to `Enum.TextYAlignment.Center`."},
        {R"(<textlabel className="«‸text-nowrap»" />)", "`text-nowrap` -> TextWrapped",
         "Sets `TextWrapped` to `false`."},
        {R"(<textlabel className="«‸truncate»" />)", "`truncate` -> TextTruncate",
         "Sets `TextTruncate` to `Enum.TextTruncate.AtEnd`."},
    });
}

// Without rem scaling (base, min and max equal) the pixel values are shown as they are.
TEST(HoverFamilyTexts, FixedRemShowsPixels) {
    // Sets base, min and max all to 16 under theme.extend.rem and is passed as the configuration
    // of each row below.
    const std::string fixed = R"({"theme":{"extend":{"rem":{"base":16,"min":16,"max":16}}}})";
    // With the rem fixed, each family falls back to a plain form. TextSize becomes 14, padding
    // becomes new UDim(0, 16), and Size gets offset 16. The negative margin becomes a negated
    // UDim, translate a bare pixel count and divide 1px. The shadow text also drops its sentence
    // about BlurRadius scaling.
    expect_hovers({
        {R"(<textlabel className="«‸text-sm»" />)", "`text-sm` -> TextSize",
         "Sets `TextSize` to `14`.", fixed},
        {R"(<frame className="«‸p-4»" />)", "`p-4` -> UIPadding",
         "Sets `UIPadding` to `new UDim(0, 16)`.", fixed},
        {R"(<frame className="«‸w-4»" />)", "`w-4` -> Roblox Size.X",
         "Sets `Size.X` using offset 16.", fixed},
        {R"(<frame className="«‸-mt-4»" />)", "`-mt-4` -> margin box",
         "Shifts `Position` by `-new UDim(0, 16)` (negative margins pull from the top/left edge).",
         fixed},
        {R"(<frame className="«‸translate-x-4»" />)", "`translate-x-4` -> Roblox transform",
         "Shifts `Position.X` by `16` pixels.", fixed},
        {R"(<frame className="«‸divide-x»" />)", "`divide-x` -> child separators",
         "Inserts a 1px vertical separator frame between the element's children. Not compatible "
         "with children that set an explicit `LayoutOrder`.",
         fixed},
        {R"(<frame className="«‸shadow»" />)", "`shadow` -> UIShadow",
         "Creates a Roblox UIShadow with `BlurRadius = 3`, `Offset = (0, 1)`, and `Transparency "
         "= 0.9`.",
         fixed},
    });
}

} // namespace
} // namespace tolv
