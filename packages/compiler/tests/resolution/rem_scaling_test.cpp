// Which values carry a pixel offset, and how the module-wide scaler wraps and numbers them.

#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

#include <tolv/rem_scaling.hpp>

namespace tolv::testing {
namespace {

struct OffsetCase {
    std::string value;
    bool carries;
};

TEST(CarriesOffset, ByCalleeAndArguments) {
    const OffsetCase cases[] = {
        {"new UDim(0, 16)", true},
        {"new UDim(0, 0)", false},
        {"new UDim(1, 0)", false},
        {"new UDim(0.5)", false},
        {"new UDim(0, -0.0)", false},
        {"UDim2.fromScale(1, 1)", false},
        {"UDim2.fromScale(0, 16)", false},
        {"UDim2.fromOffset(0, 0)", false},
        {"UDim2.fromOffset(0, 4)", true},
        {"new Vector2(0, 0)", false},
        {"new Vector2(math.huge, 200)", true},
        {"new UDim2(0.5, 0, 0.5, 0)", false},
        {"new UDim2(1, -10.6666666667, 0, 100)", true},
        {"new UDim2(0, 0, 0)", false},
        {"new UDim2(0, 0, 1, 2)", true},
        {"  new UDim ( 0 ,  0 )", false},
        // Arguments are trimmed of any white space, not only of spaces.
        {"new UDim(1,\t0\n)", false},
        {"new UDim(1, \u00A00\u2003)", false},
        {"new UDim2(1,\u3000-2 , 0, 0)", true},
        // Nested calls and text after the call are judged as plain text.
        {"new UDim(0, math.max(4, 8))", true},
        {"new UDim(0, 0) + 1", true},
        {"Color3.fromRGB(0, 0, 0)", true},
        {"0", false},
        {"0.0", false},
        {"-0", false},
        {"16", true},
        {"", true},
        {"size", true},
        // Only the exact decimal grammar reads as a number: blanks, hexadecimal and words do not.
        {" 0", true},
        {"0x0", true},
        {"new UDim(0, 0x0)", true},
        {"new UDim(0, inf)", true},
        {"new Vector2(nan, 0)", true},
        {"new UDim(0, 1e-400)", false},
        // Whole numbers: zero however written, any other digits an offset, however many.
        {"00", false},
        {"new UDim(0, 00)", false},
        {"007", true},
        {"new UDim(0,  9 )", true},
        {"new UDim(0, 1e400)", true},
        {"new UDim(0, 1" + std::string(400, '0') + ")", true},
        // Arguments past the last that takes an offset are not read; a callee of a known one's
        // length is still another callee.
        {"new UDim(0, 0, 16)", false},
        {"new UDim2(0, 0, 0, 0, 16)", false},
        {"UDim2.fromScale(1, 1, 16)", false},
        {"new Vector2(0, 0, 16)", true},
        {"UDim2.fromOffset(0, 0, 0, 0, 0, 16)", true},
        {"new Udim(0, 0)", true},
        {"new UDim3(0, 0, 0, 0)", true},
        {"new Vector3(0, 0)", true},
        {"UDim2.fromOffsex(0, 0)", true},
    };
    for (const OffsetCase& row : cases) {
        EXPECT_EQ(carries_offset(row.value), row.carries) << '"' << row.value << '"';
    }
}

TEST(RemScaler, NumbersWrappedValuesInOrder) {
    RemScaler scaler;
    EXPECT_FALSE(scaler.used());
    EXPECT_EQ(scaler.prop({"CornerRadius", "new UDim(0, 16)"}),
              (PropEntry{"CornerRadius", "__TolvRem.scale(new UDim(0, 16), 0)"}));
    EXPECT_EQ(scaler.prop({"Size", "UDim2.fromScale(1, 1)"}),
              (PropEntry{"Size", "UDim2.fromScale(1, 1)"}));
    EXPECT_EQ(scaler.prop({"BackgroundColor3", "16"}), (PropEntry{"BackgroundColor3", "16"}));
    EXPECT_EQ(scaler.prop({"TextSize", "14"}),
              (PropEntry{"TextSize", "__TolvRem.scaleText(14, 1)"}));
    EXPECT_EQ(scaler.prop({"Offset", "UDim2.fromOffset(0, 4)"}),
              (PropEntry{"Offset", "UDim2.fromOffset(0, 4)"}));
    EXPECT_TRUE(scaler.used());
    EXPECT_EQ(scaler.next_index(), 2u);
}

TEST(RemScaler, HelperNumberedBeforeElementSize) {
    RemScaler scaler;
    const std::vector<PropEntry> shadow =
        scaler.helper("uishadow", {{"BlurRadius", "new UDim(0, 8)"},
                                   {"Offset", "UDim2.fromOffset(0, 4)"},
                                   {"Transparency", "0.5"}});
    const std::vector<PropEntry> expected_shadow{
        {"BlurRadius", "__TolvRem.scale(new UDim(0, 8), 0)"},
        {"Offset", "__TolvRem.scale(UDim2.fromOffset(0, 4), 1)"},
        {"Transparency", "0.5"},
    };
    EXPECT_EQ(shadow, expected_shadow);
    // A shadow's offset only: another helper keeps its `Offset`.
    EXPECT_EQ(scaler.helper_prop("uigradient", {"Offset", "new Vector2(0, 1)"}),
              (PropEntry{"Offset", "new Vector2(0, 1)"}));
    EXPECT_EQ(scaler.helper_prop("uipadding", {"PaddingTop", "new UDim(0, 8)"}),
              (PropEntry{"PaddingTop", "__TolvRem.scale(new UDim(0, 8), 2)"}));
    EXPECT_EQ(scaler.prop({"Size", "UDim2.fromOffset(40, 80)"}),
              (PropEntry{"Size", "__TolvRem.scale(UDim2.fromOffset(40, 80), 3)"}));
}

// The call text written into a given room: exactly the text, up to a room of just its size, the
// largest site included; nothing written for a room one byte short.
TEST(RemCallText, WrittenIntoRoomWhenItFits) {
    struct Row {
        PropEntry entry;
        std::uint64_t site;
        std::string text;
    };
    const Row rows[] = {
        {{"Size", "UDim2.fromOffset(40, 80)"}, 0, "__TolvRem.scale(UDim2.fromOffset(40, 80), 0)"},
        {{"TextSize", "14"}, 907, "__TolvRem.scaleText(14, 907)"},
        {{"Padding", "new UDim(0, 8)"},
         18446744073709551615u,
         "__TolvRem.scale(new UDim(0, 8), 18446744073709551615)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(rem_call_text(row.entry, row.site), row.text);
        std::string room(row.text.size(), '#');
        EXPECT_EQ(rem_call_text_in(room, row.entry, row.site), row.text);
        EXPECT_EQ(rem_call_text_in(std::span(room).first(room.size() - 1), row.entry, row.site),
                  "");
    }
}

TEST(RemScaler, ScaledNamesTouchNoScaler) {
    const std::vector<PropEntry> props{
        {"Size", "UDim2.fromOffset(40, 0)"},
        {"Position", "UDim2.fromScale(0.5, 0.5)"},
        {"TextSize", "14"},
        {"BackgroundColor3", "Color3.fromRGB(0, 0, 0)"},
        {"Offset", "UDim2.fromOffset(0, 4)"},
        {"SizeX", "new UDim(0, 0)"},
    };
    EXPECT_EQ(scaled_prop_names(props), (std::vector<std::string>{"Size", "TextSize"}));
}

TEST(RemScaler, ScalableNames) {
    for (const char* name :
         {"BlurRadius", "CellPadding", "GapOffset", "GridCrossExtent", "MaxSize", "PaddingLeft",
          "ScrollBarThickness", "Spread", "Thickness", "TopRightRadius", "TranslateY", "Size",
          "SizeY", "BottomRightRadius", "PaddingTop"}) {
        EXPECT_TRUE(is_scalable_prop(name)) << name;
    }
    // Near misses: a known name's length and last letter, or its first two letters as well, or
    // longer than every known name or shorter than all, or a last byte 64 or 128 away from a known
    // name's, or beyond ASCII.
    for (const char* name : {"Offset", "size", "ZIndex", "Transparency", "", "PaddingTip", "SizeZ",
                             "Sixe", "ScrollBarThicknessX", "Siz%", "Siz\xA5", "Siz\xff",
                             "Spread\xc3\xa9", "MaxHeigxt", "BottomLeftRadios", "S", "Si", "Siz"}) {
        EXPECT_FALSE(is_scalable_prop(name)) << name;
    }
    EXPECT_TRUE(is_scalable_helper_prop("uishadow", "Offset"));
    EXPECT_FALSE(is_scalable_helper_prop("uistroke", "Offset"));
}

struct VaryCase {
    double min;
    double base;
    double max;
    bool varies;
};

TEST(RemValues, VaryUnlessPinnedAtTheBase) {
    const VaryCase cases[] = {
        {16, 16, 16, false}, {16, 16, 12, false}, {16, 16, 20, true},
        {12, 16, 16, true},  {16, 12, 12, true},
    };
    for (const VaryCase& row : cases) {
        RemConfig rem;
        rem.min = row.min;
        rem.base = row.base;
        rem.max = row.max;
        EXPECT_EQ(rem_values_can_vary(rem), row.varies)
            << row.min << " " << row.base << " " << row.max;
    }
}

} // namespace
} // namespace tolv::testing
