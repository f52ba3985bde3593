#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <tolv/transform.hpp>

#include "syntax/parser.hpp"

namespace tolv {
namespace {

// Rem values that never vary keep most expected outputs free of scaler calls.
constexpr const char* kFixedRem = R"({"theme":{"extend":{},"rem":{"base":16,"min":16,"max":16}}})";
constexpr const char* kVide =
    R"({"framework":"vide","theme":{"extend":{},"rem":{"base":16,"min":16,"max":16}}})";

struct ModuleCase {
    std::string name;
    std::string source;
    std::optional<std::string> config;
    std::string code;
    std::vector<Diagnostic> diagnostics;
    std::vector<std::string> ir;
    bool changed = false;
    bool needs_runtime_host = false;
};

void PrintTo(const ModuleCase& c, std::ostream* out) {
    *out << c.name;
}

class TransformModule : public testing::TestWithParam<ModuleCase> {};

TEST_P(TransformModule, GivesTheExpectedModuleDiagnosticsAndRecords) {
    const ModuleCase& c = GetParam();
    const std::optional<TransformOptions> options =
        c.config ? std::optional<TransformOptions>(TransformOptions{c.config}) : std::nullopt;
    const TransformResult result = transform_impl(c.source, options);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.diagnostics, c.diagnostics);
    EXPECT_EQ(result.ir, c.ir);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_EQ(result.needsRuntimeHost, c.needs_runtime_host);
    if (result.code != c.source) {
        // Whatever the transform writes must read back.
        syntax::Arena arena;
        EXPECT_TRUE(syntax::parse_module(result.code, arena).ok());
    }
}

TEST(TransformImpl, AbsentOptionsAndAbsentConfigBothMeanTheDefaults) {
    const std::string source = "<frame className=\"p-4 hover:bg-red-500\" />;\n";
    const TransformResult absent = transform_impl(source, std::nullopt);
    const TransformResult no_config = transform_impl(source, TransformOptions{});
    EXPECT_EQ(absent.code, no_config.code);
    EXPECT_EQ(absent.ir, no_config.ir);
    EXPECT_TRUE(absent.diagnostics.empty());
}

TEST(TransformImpl, DeeplyNestedElementsAreLoweredWithoutExhaustingTheStack) {
    constexpr int kDepth = 900;
    std::string source;
    for (int i = 0; i < kDepth; ++i) {
        source += "<frame className=\"opacity-50 p-1\">";
    }
    source += "{x}";
    for (int i = 0; i < kDepth; ++i) {
        source += "</frame>";
    }
    source += ";\n";
    const TransformResult result = transform_impl(source, std::nullopt);
    EXPECT_TRUE(result.diagnostics.empty());
    EXPECT_EQ(result.ir.size(), static_cast<std::size_t>(kDepth));
    syntax::Arena arena;
    EXPECT_TRUE(syntax::parse_module(result.code, arena).ok());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modules, TransformModule, testing::Values(
    ModuleCase{
        R"~(HoverVariantBecomesARunTimeHostWithThePreamble)~",
        R"~(export function Button() {
    return <textbutton className="hover:bg-red-500 p-4" Text="Go" />;
}
)~",
        std::nullopt,
        R"~(import { createTolvRuntimeHost, createTolvRemScaler } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 8.0,
            "max": 64.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
const __TolvRem = createTolvRemScaler({
    "base": 16.0,
    "min": 8.0,
    "max": 64.0,
    "baseResolution": {
        "x": 1920.0,
        "y": 1020.0
    }
});
export function Button() {
    return <TolvRuntimeHost Text="Go" BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "hover"
        },
        "effects": {
            "props": [{
                "name": "BackgroundColor3",
                "value": "Color3.fromRGB(251, 44, 54)"
            }, {
                "name": "BackgroundTransparency",
                "value": "0"
            }],
            "helpers": []
        }
    }]} __tolvTag={"textbutton"}><uipadding PaddingTop={(__TolvRem.scale(new UDim(0, 16), 0) as never)} PaddingRight={(__TolvRem.scale(new UDim(0, 16), 1) as never)} PaddingBottom={(__TolvRem.scale(new UDim(0, 16), 2) as never)} PaddingLeft={(__TolvRem.scale(new UDim(0, 16), 3) as never)} /></TolvRuntimeHost>;
}
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(251, 44, 54)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}}],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(StaticFrameKeepsItsTagAndGetsHelperChildren)~",
        R"~(<frame className="bg-red-500 p-4" />;
)~",
        kFixedRem,
        R"~(<frame BackgroundColor3={Color3.fromRGB(251, 44, 54)} BorderSizePixel={0}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></frame>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(251, 44, 54)"},{"name":"BorderSizePixel","value":"0"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(WrittenAttributesSuppressPreflightDefaults)~",
        R"~(<frame className="p-4" BorderSizePixel={2} BackgroundTransparency={0.5} />;
)~",
        kFixedRem,
        R"~(<frame BorderSizePixel={2} BackgroundTransparency={0.5}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></frame>;
)~",
        {},
        {R"~({"base":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(PreflightOff)~",
        R"~(<frame className="bg-red-500" />;
)~",
        R"~({"preflight":false,"theme":{"extend":{},"rem":{"base":16,"min":16,"max":16}}})~",
        R"~(<frame BackgroundColor3={Color3.fromRGB(251, 44, 54)} />;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(251, 44, 54)"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(ConditionalClassNameBecomesTestRules)~",
        R"~(function Tab(props: { active: boolean }) {
    return <frame className={props.active ? "bg-red-500" : "bg-blue-500"} />;
}
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
function Tab(props: {
    active: boolean;
}) {
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [{
                "name": "BackgroundColor3",
                "value": "Color3.fromRGB(251, 44, 54)"
            }, {
                "name": "BackgroundTransparency",
                "value": "0"
            }],
            "helpers": []
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [{
                "name": "BackgroundColor3",
                "value": "Color3.fromRGB(43, 127, 255)"
            }, {
                "name": "BackgroundTransparency",
                "value": "0"
            }],
            "helpers": []
        }
    }]} __tolvTests={[props.active ? true : false]} __tolvTag={"frame"} />;
}
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(251, 44, 54)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(43, 127, 255)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}}],"runtimeClassValue":true})~"},
        true,
        true},
    ModuleCase{
        R"~(AndOrObjectAndArrayClassNames)~",
        R"~(function List({ open, cls, extra }: Props) {
    return <frame>
        <frame className={open && "p-4"} />
        <frame className={cls || "p-4"} />
        <frame className={{ "p-4 m-2": open, hidden: false }} />
        <frame className={["p-2", open && "rounded", extra]} />
    </frame>;
}
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        }
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
function List({ open, cls, extra }: Props) {
    return <__TolvBoundary.Consume><frame>
        <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 16)"
                }]
            }]
        }
    }]} __tolvTests={[open ? true : false]} __tolvTag={"frame"} />
        <TolvRuntimeHost className={cls} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 16)"
                }]
            }]
        }
    }]} __tolvTests={[cls ? true : false]} __tolvTag={"frame"} />
        <TolvRuntimeHost className={{
        "p-4 m-2": open
    }} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />
        <TolvRuntimeHost className={extra} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uicorner",
                "props": [{
                    "name": "CornerRadius",
                    "value": "new UDim(0, 4)"
                }]
            }]
        }
    }]} __tolvTests={[open ? true : false]} __tolvTag={"frame"}><uipadding PaddingTop={(new UDim(0, 8) as never)} PaddingRight={(new UDim(0, 8) as never)} PaddingBottom={(new UDim(0, 8) as never)} PaddingLeft={(new UDim(0, 8) as never)} /></TolvRuntimeHost>
    </frame></__TolvBoundary.Consume>;
}
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 8)"},{"name":"PaddingRight","value":"new UDim(0, 8)"},{"name":"PaddingBottom","value":"new UDim(0, 8)"},{"name":"PaddingLeft","value":"new UDim(0, 8)"}]}]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uicorner","props":[{"name":"CornerRadius","value":"new UDim(0, 4)"}]}]}}],"runtimeClassValue":true})~"},
        true,
        true},
    ModuleCase{
        R"~(ConstantsFoldAcrossNestedFunctionsAndBlocks)~",
        R"~(const dark = false;
function outer() {
    {
        const inner = () => <frame className={dark ? "bg-black" : "bg-white"} />;
    }
    if (ok) {
        const compact = true;
        <frame className={compact ? "p-1" : "p-4"} />;
    }
    return <frame className={compact ? "p-1" : "p-4"} />;
}
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
const dark = false;
function outer() {
    {
        const inner = () => <frame BackgroundColor3={Color3.fromRGB(255, 255, 255)} BorderSizePixel={0} />;
    }
    if (ok) {
        const compact = true;
        <frame BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 4)} PaddingRight={new UDim(0, 4)} PaddingBottom={new UDim(0, 4)} PaddingLeft={new UDim(0, 4)} /></frame>;
    }
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 4)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 16)"
                }]
            }]
        }
    }]} __tolvTests={[compact ? true : false]} __tolvTag={"frame"} />;
}
)~",
        {},
        {R"~({"base":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(255, 255, 255)"},{"name":"BorderSizePixel","value":"0"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 4)"},{"name":"PaddingRight","value":"new UDim(0, 4)"},{"name":"PaddingBottom","value":"new UDim(0, 4)"},{"name":"PaddingLeft","value":"new UDim(0, 4)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 4)"},{"name":"PaddingRight","value":"new UDim(0, 4)"},{"name":"PaddingBottom","value":"new UDim(0, 4)"},{"name":"PaddingLeft","value":"new UDim(0, 4)"}]}]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":true})~"},
        true,
        true},
    ModuleCase{
        R"~(LetIsNotFolded)~",
        R"~(let dark = false;
<frame className={dark ? "bg-black" : "bg-white"} />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
let dark = false;
<TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "test",
        "index": 0,
        "expected": true
    },
    "effects": {
        "props": [{
            "name": "BackgroundColor3",
            "value": "Color3.fromRGB(0, 0, 0)"
        }, {
            "name": "BackgroundTransparency",
            "value": "0"
        }],
        "helpers": []
    }
}, {
    "condition": {
        "kind": "test",
        "index": 0,
        "expected": false
    },
    "effects": {
        "props": [{
            "name": "BackgroundColor3",
            "value": "Color3.fromRGB(255, 255, 255)"
        }, {
            "name": "BackgroundTransparency",
            "value": "0"
        }],
        "helpers": []
    }
}]} __tolvTests={[dark ? true : false]} __tolvTag={"frame"} />;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(0, 0, 0)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(255, 255, 255)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}}],"runtimeClassValue":true})~"},
        true,
        true},
    ModuleCase{
        R"~(BindingsShadowOuterConstants)~",
        R"~(const on = false;
function F(on) {
    return <frame className={on && "p-4"} />;
}
function G({ on }) {
    return <frame className={on && "p-4"} />;
}
function H() {
    let on = x;
    return <frame className={on && "p-4"} />;
}
try {
} catch (on) {
    <frame className={on && "p-4"} />;
}
<frame className={on && "p-4"} />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
const on = false;
function F(on) {
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 16)"
                }]
            }]
        }
    }]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
}
function G({ on }) {
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 16)"
                }]
            }]
        }
    }]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
}
function H() {
    let on = x;
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 16)"
                }]
            }]
        }
    }]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
}
try {} catch (on) {
    <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 16)"
                }]
            }]
        }
    }]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
}
<frame BorderSizePixel={0} BackgroundTransparency={1} />;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(ComponentsByDeclarationDefaultExportAndVariable)~",
        R"~(function card() {
    return <frame />;
}
function Card() {
    return <frame />;
}
const Row = () => <frame />;
const Memo = memo(function Memo() {
    return <Inner />;
});
export default function () {
    if (x) {
        return <frame />;
    }
    return <Inner />;
}
)~",
        kFixedRem,
        R"~(import { __TolvBoundary } from "@vedaz/tolv-runtime";
function card() {
    return <frame />;
}
function Card() {
    return <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>;
}
const Row = () => <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>;
const Memo = memo(function Memo() {
    return <Inner />;
});
export default function() {
    if (x) {
        return <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>;
    }
    return <Inner />;
}
)~",
        {},
        {},
        true,
        false},
    ModuleCase{
        R"~(ComponentReturnsThatAreNotWrapped)~",
        R"~(const Card = () => null;
const Styled = styled(Frame);
const Cast = (() => <frame />) as Component;
const Sat = (() => <frame />) satisfies Component;
function Hover() {
    return <frame className="hover:bg-red-500" />;
}
function Render() {
    const render = () => <frame />;
    return render();
}
export default class Panel {}
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
const Card = () => null;
const Styled = styled(Frame);
const Cast = (() => <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>) as Component;
const Sat = (() => <frame />) satisfies Component;
function Hover() {
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "hover"
        },
        "effects": {
            "props": [{
                "name": "BackgroundColor3",
                "value": "Color3.fromRGB(251, 44, 54)"
            }, {
                "name": "BackgroundTransparency",
                "value": "0"
            }],
            "helpers": []
        }
    }]} __tolvTag={"frame"} />;
}
function Render() {
    const render = () => <frame />;
    return render();
}
export default class Panel {}
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(251, 44, 54)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}}],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(OpacityReachesChildrenFragmentsAndComponents)~",
        R"~(function Panel(props: Props) {
    return <frame className="opacity-50">
        <textlabel Text="x" />
        <>{props.children}<Card className="opacity-50" /></>
        {items.map((i) => <frame />)}
        <Card />
    </frame>;
}
)~",
        kFixedRem,
        R"~(import { __TolvOpacity, __TolvBoundary } from "@vedaz/tolv-runtime";
function Panel(props: Props) {
    return <__TolvBoundary.Consume><frame BackgroundTransparency={0.5} BorderSizePixel={0}>
        <textlabel Text="x" BackgroundTransparency={0.5} TextTransparency={0.5} />
        <><__TolvOpacity.Provider value={0.5}>{props.children}</__TolvOpacity.Provider><__TolvOpacity.Provider value={0.25}><Card /></__TolvOpacity.Provider></>
        {items.map((i) => <frame BackgroundTransparency={0.5} />)}
        <__TolvOpacity.Provider value={0.5}><Card /></__TolvOpacity.Provider>
    </frame></__TolvBoundary.Consume>;
}
)~",
        {},
        {R"~({"base":{"props":[],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false,"opacityAlpha":0.5})~",
         R"~({"base":{"props":[{"name":"BackgroundTransparency","value":"0.5"},{"name":"BorderSizePixel","value":"0"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(CanvasGroupCarriesItsOwnOpacity)~",
        R"~(<canvasgroup className="opacity-50"><textlabel Text="x" /></canvasgroup>;
)~",
        kFixedRem,
        R"~(<canvasgroup GroupTransparency={0.5} BorderSizePixel={0} BackgroundTransparency={1}><textlabel Text="x" /></canvasgroup>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"GroupTransparency","value":"0.5"},{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(RunTimeComponentWithOpacityGetsNoProvider)~",
        R"~(<Card className="opacity-50 hover:p-4" />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<TolvRuntimeHost __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 16)"
            }]
        }]
    }
}]} __tolvTag={Card} />;
)~",
        {},
        {R"~({"base":{"props":[],"helpers":[]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":false,"opacityAlpha":0.5})~"},
        true,
        true},
    ModuleCase{
        R"~(RemPinUnderSurfaceGui)~",
        R"~(<surfacegui>
    <Card />
    <frame className="hover:p-4" />
    <frame className="p-4" />
</surfacegui>;
)~",
        std::nullopt,
        R"~(import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 8.0,
            "max": 64.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<surfacegui><__TolvBoundary.Pin>
    <Card />
    <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRemPinned={true} __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 16)"
            }]
        }]
    }
}]} __tolvTag={"frame"} />
    <frame BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></frame>
</__TolvBoundary.Pin></surfacegui>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(RemCallSitesNumberChildrenFirstHelpersBeforeProperties)~",
        R"~(<frame className="w-10 rounded">
    <frame className="p-2 h-4" />
</frame>;
)~",
        std::nullopt,
        R"~(import { createTolvRemScaler } from "@vedaz/tolv-runtime";
const __TolvRem = createTolvRemScaler({
    "base": 16.0,
    "min": 8.0,
    "max": 64.0,
    "baseResolution": {
        "x": 1920.0,
        "y": 1020.0
    }
});
<frame Size={__TolvRem.scale(UDim2.fromOffset(40, 0), 6)} BorderSizePixel={0} BackgroundTransparency={1}><uicorner CornerRadius={__TolvRem.scale(new UDim(0, 4), 5)} />
    <frame Size={__TolvRem.scale(UDim2.fromOffset(0, 16), 4)} BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={__TolvRem.scale(new UDim(0, 8), 0)} PaddingRight={__TolvRem.scale(new UDim(0, 8), 1)} PaddingBottom={__TolvRem.scale(new UDim(0, 8), 2)} PaddingLeft={__TolvRem.scale(new UDim(0, 8), 3)} /></frame>
</frame>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"Size","value":"UDim2.fromOffset(0, 16)"},{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 8)"},{"name":"PaddingRight","value":"new UDim(0, 8)"},{"name":"PaddingBottom","value":"new UDim(0, 8)"},{"name":"PaddingLeft","value":"new UDim(0, 8)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"Size","value":"UDim2.fromOffset(40, 0)"},{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uicorner","props":[{"name":"CornerRadius","value":"new UDim(0, 4)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(TextTransformsOfALiteralText)~",
        R"~(<frame>
    <textlabel className="uppercase underline" Text="a<b" />
    <textlabel className="capitalize line-through" Text='say "hi" \ &lt;' />
    <textlabel className="no-underline" Text="x" />
    <textlabel className="uppercase" Text={label} />
    <textlabel className="underline" RichText={true} Text="x" />
</frame>;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<frame>
    <textlabel Text={"<u>A&lt;B</u>"} BorderSizePixel={0} BackgroundTransparency={1} RichText={true} />
    <textlabel Text={"<s>Say \"Hi\" \\ &lt;</s>"} BorderSizePixel={0} BackgroundTransparency={1} RichText={true} />
    <textlabel Text="x" BorderSizePixel={0} BackgroundTransparency={1} />
    <TolvRuntimeHost Text={label} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvText={{
    "transform": "upper"
}} __tolvTag={"textlabel"} />
    <textlabel RichText={true} Text="x" BorderSizePixel={0} BackgroundTransparency={1} />
</frame>;
)~",
        {Diagnostic{R"~(warning)~", R"~(decoration-on-richtext)~", R"~(This element already sets `RichText`, so underline/line-through would double-escape its markup; the decoration is ignored.)~", std::nullopt, std::nullopt}},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"},{"name":"RichText","value":"true"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"},{"name":"RichText","value":"true"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false,"text":{"transform":"upper"}})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(FourCornerRadii)~",
        R"~(<frame className="rounded-lg rounded-tl-none" />;
)~",
        kFixedRem,
        R"~(<frame BorderSizePixel={0} BackgroundTransparency={1}><uicorner TopLeftRadius={new UDim(0, 0)} TopRightRadius={new UDim(0, 8)} BottomLeftRadius={new UDim(0, 8)} BottomRightRadius={new UDim(0, 8)} /></frame>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uicorner","props":[{"name":"TopLeftRadius","value":"new UDim(0, 0)"},{"name":"TopRightRadius","value":"new UDim(0, 8)"},{"name":"BottomLeftRadius","value":"new UDim(0, 8)"},{"name":"BottomRightRadius","value":"new UDim(0, 8)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(StringLiteralDiagnosticsCarryTokenRanges)~",
        R"~(<frame className="p-4 foo bg-nope-500 foo" />;
<frame className={"foo"} />;
<a:b className="p-4" />;
<uilistlayout className={x} />;
)~",
        kFixedRem,
        R"~(<frame BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></frame>;
<frame BorderSizePixel={0} BackgroundTransparency={1} />;
<a:b className="p-4" />;
<uilistlayout className={x} />;
)~",
        {Diagnostic{R"~(warning)~", R"~(unsupported-utility-family)~", R"~(Unsupported utility family "foo" in className literal.)~", R"~(foo)~", EditorRange{22, 25}},
         Diagnostic{R"~(warning)~", R"~(unknown-theme-key)~", R"~(Unknown theme key "nope-500" for background color utility in className literal.)~", R"~(bg-nope-500)~", EditorRange{26, 37}},
         Diagnostic{R"~(warning)~", R"~(unsupported-utility-family)~", R"~(Unsupported utility family "foo" in className literal.)~", R"~(foo)~", EditorRange{22, 25}},
         Diagnostic{R"~(warning)~", R"~(unsupported-utility-family)~", R"~(Unsupported utility family "foo" in className literal.)~", R"~(foo)~", std::nullopt},
         Diagnostic{R"~(warning)~", R"~(classname-on-unsupported-host)~", R"~(`className` on `b` is not lowered; supported host elements are frame, scrollingframe, canvasgroup, textlabel, textbutton, textbox, imagelabel, and imagebutton.)~", std::nullopt, EditorRange{92, 95}},
         Diagnostic{R"~(warning)~", R"~(classname-on-unsupported-host)~", R"~(`className` on `uilistlayout` is not lowered; supported host elements are frame, scrollingframe, canvasgroup, textlabel, textbutton, textbox, imagelabel, and imagebutton.)~", std::nullopt, std::nullopt}},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(ComponentAndTextDiagnostics)~",
        R"~(<Card className="transition p-4" />;
<frame className="transition" />;
<frame className="transition hover:bg-red-500" />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<Card><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></Card>;
<frame BorderSizePixel={0} BackgroundTransparency={1} />;
<TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [{
            "name": "BackgroundColor3",
            "value": "Color3.fromRGB(251, 44, 54)"
        }, {
            "name": "BackgroundTransparency",
            "value": "0"
        }],
        "helpers": []
    }
}]} __tolvTransition={{
    "time": 0.15,
    "style": "Quad",
    "direction": "Out",
    "delay": 0.0,
    "property": "all"
}} __tolvTag={"frame"} />;
)~",
        {Diagnostic{R"~(warning)~", R"~(transition-without-runtime)~", R"~(Transition utilities have no effect without runtime variants or a dynamic className, so they are ignored.)~", std::nullopt, std::nullopt},
         Diagnostic{R"~(warning)~", R"~(transition-without-runtime)~", R"~(Transition utilities have no effect without runtime variants or a dynamic className, so they are ignored.)~", std::nullopt, std::nullopt}},
        {R"~({"base":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(251, 44, 54)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}}],"runtimeClassValue":false,"transition":{"time":0.15,"style":"Quad","direction":"Out","delay":0.0,"property":"all"}})~"},
        true,
        true},
    ModuleCase{
        R"~(MotionOnComponent)~",
        R"~(<Card className="animate-spin p-4" />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<TolvRuntimeHost __tolvTag={Card}><uipadding PaddingTop={(new UDim(0, 16) as never)} PaddingRight={(new UDim(0, 16) as never)} PaddingBottom={(new UDim(0, 16) as never)} PaddingLeft={(new UDim(0, 16) as never)} /></TolvRuntimeHost>;
)~",
        {Diagnostic{R"~(warning)~", R"~(motion-on-component)~", R"~(Transitions and preset animations need direct access to a Roblox instance, which a component element cannot provide; apply them to a host element (for example the `asChild` child) instead.)~", std::nullopt, std::nullopt}},
        {R"~({"base":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(BuiltOperatorsKeepTheirMeaning)~",
        R"~(function F(props: Props) {
    return <frame>
        <frame className={active && (props.cls ?? "p-4")} />
        <frame className={a ? b() : "p-4"} />
        <frame className={x || (y ? z : "p-4")} />
    </frame>;
}
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        }
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
function F(props: Props) {
    return <__TolvBoundary.Consume><frame>
        <TolvRuntimeHost className={active && (props.cls ?? "p-4")} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />
        <TolvRuntimeHost className={a ? b() : "p-4"} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />
        <TolvRuntimeHost className={x || (y ? z : "p-4")} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />
    </frame></__TolvBoundary.Consume>;
}
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~"},
        true,
        true},
    ModuleCase{
        R"~(NestedTestsAreGuarded)~",
        R"~(function F({ user }: Props) {
    return <frame className={user ? (user.isAdmin ? "bg-red-500" : "bg-blue-500") : "p-2"} />;
}
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
function F({ user }: Props) {
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "all",
            "conditions": [{
                "kind": "test",
                "index": 0,
                "expected": true
            }, {
                "kind": "test",
                "index": 1,
                "expected": true
            }]
        },
        "effects": {
            "props": [{
                "name": "BackgroundColor3",
                "value": "Color3.fromRGB(251, 44, 54)"
            }, {
                "name": "BackgroundTransparency",
                "value": "0"
            }],
            "helpers": []
        }
    }, {
        "condition": {
            "kind": "all",
            "conditions": [{
                "kind": "test",
                "index": 0,
                "expected": true
            }, {
                "kind": "test",
                "index": 1,
                "expected": false
            }]
        },
        "effects": {
            "props": [{
                "name": "BackgroundColor3",
                "value": "Color3.fromRGB(43, 127, 255)"
            }, {
                "name": "BackgroundTransparency",
                "value": "0"
            }],
            "helpers": []
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 8)"
                }]
            }]
        }
    }]} __tolvTests={[user ? true : false, (user ? user.isAdmin : false) ? true : false]} __tolvTag={"frame"} />;
}
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"all","conditions":[{"kind":"test","index":0,"expected":true},{"kind":"test","index":1,"expected":true}]},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(251, 44, 54)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}},{"condition":{"kind":"all","conditions":[{"kind":"test","index":0,"expected":true},{"kind":"test","index":1,"expected":false}]},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(43, 127, 255)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 8)"},{"name":"PaddingRight","value":"new UDim(0, 8)"},{"name":"PaddingBottom","value":"new UDim(0, 8)"},{"name":"PaddingLeft","value":"new UDim(0, 8)"}]}]}}],"runtimeClassValue":true})~"},
        true,
        true},
    ModuleCase{
        R"~(KnownTrueConstantsAreLeftToTheRunTime)~",
        R"~(const base = "p-4";
const none = "";
<frame className={base} />;
<frame className={none} />;
<frame className={"p-4" || x} />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        }
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
const base = "p-4";
const none = "";
<TolvRuntimeHost className={base} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />;
<frame BorderSizePixel={0} BackgroundTransparency={1} />;
<frame BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></frame>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(ParseFailureReportsLineAndDisplayColumn)~",
        "const a = 1;\n\011\344\270\255 = = 2;\n",
        std::nullopt,
        "const a = 1;\n\011\344\270\255 = = 2;\n",
        {Diagnostic{R"~(error)~", R"~(tsx-parse-failed)~", R"~(Failed to parse TSX input at line 2, column 10: Expression expected.)~", std::nullopt, EditorRange{20, 21}}},
        {},
        false,
        false},
    ModuleCase{
        R"~(ParseFailureWithAByteOrderMark)~",
        "\357\273\277const = 1;\n",
        R"~({not json)~",
        "\357\273\277const = 1;\n",
        {Diagnostic{R"~(error)~", R"~(invalid-config-json)~", R"~(configJson is not a valid tolv config (key must be a string at line 1 column 2); compiling against the default theme instead.)~", std::nullopt, std::nullopt},
         Diagnostic{R"~(error)~", R"~(tsx-parse-failed)~", R"~(Failed to parse TSX input at line 1, column 7: Identifier expected.)~", std::nullopt, EditorRange{6, 7}}},
        {},
        false,
        false},
    ModuleCase{
        R"~(ByteOrderMarkIsDroppedFromThePrint)~",
        "\357\273\277<frame className=\"p-4\" />;\n",
        kFixedRem,
        R"~(<frame BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></frame>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(ModuleWithoutClassNamesIsReprinted)~",
        R"~(// comment
import x from "y";
export const a = {b: 1};
function f(){return <frame Size={s}/>}
)~",
        std::nullopt,
        R"~(import x from "y";
export const a = {
    b: 1
};
function f() {
    return <frame Size={s} />;
}
)~",
        {},
        {},
        false,
        false},
    ModuleCase{
        R"~(InvalidConfigComesFirst)~",
        R"~(<frame className="foo" />;
)~",
        R"~({"preflight": 3})~",
        R"~(<frame BorderSizePixel={0} BackgroundTransparency={1} />;
)~",
        {Diagnostic{R"~(error)~", R"~(invalid-config-json)~", R"~(configJson is not a valid tolv config (invalid type: integer `3`, expected a boolean at line 1 column 15); compiling against the default theme instead.)~", std::nullopt, std::nullopt},
         Diagnostic{R"~(warning)~", R"~(unsupported-utility-family)~", R"~(Unsupported utility family "foo" in className literal.)~", R"~(foo)~", EditorRange{18, 21}}},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(VideTargetThunksAndPackage)~",
        R"~(function F(props: Props) {
    return <frame className="opacity-50">
        <frame className={() => (props.active() ? "bg-red-500" : "bg-blue-500")} />
        <frame className={() => props.cls()} />
        {props.children}
    </frame>;
}
)~",
        kVide,
        R"~(import { createTolvRuntimeHost, __TolvOpacity, __TolvBoundary } from "@vedaz/tolv-runtime-vide";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime-vide";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        }
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
function F(props: Props) {
    return <__TolvBoundary.Consume><frame BackgroundTransparency={0.5} BorderSizePixel={0}>
        <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [{
                "name": "BackgroundColor3",
                "value": "Color3.fromRGB(251, 44, 54)"
            }, {
                "name": "BackgroundTransparency",
                "value": "0"
            }],
            "helpers": []
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [{
                "name": "BackgroundColor3",
                "value": "Color3.fromRGB(43, 127, 255)"
            }, {
                "name": "BackgroundTransparency",
                "value": "0"
            }],
            "helpers": []
        }
    }]} __tolvTests={[() => props.active() ? true : false]} __tolvOpacity={0.5} __tolvTag={"frame"} />
        <TolvRuntimeHost className={() => props.cls()} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvOpacity={0.5} __tolvTag={"frame"} />
        <__TolvOpacity.Provider value={0.5}>{() => props.children}</__TolvOpacity.Provider>
    </frame></__TolvBoundary.Consume>;
}
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(251, 44, 54)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(43, 127, 255)"},{"name":"BackgroundTransparency","value":"0"}],"helpers":[]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BackgroundTransparency","value":"0.5"},{"name":"BorderSizePixel","value":"0"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(VideMarginBoxHint)~",
        R"~(<frame className={cond ? "mb-4" : ""} />;
)~",
        kVide,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime-vide";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime-vide";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        }
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<TolvRuntimeHost className={cond ? "mb-4" : false} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvMarginBox={true} __tolvTag={"frame"} />;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~"},
        true,
        true},
    ModuleCase{
        R"~(RunTimeHostKeepingClassNameNeedsTheFullTheme)~",
        R"~(<frame className={cls} />;
)~",
        R"~({"theme":{"extend":{"colors":{"brand":"Color3.fromRGB(1, 2, 3)"}},"rem":{"base":16,"min":16,"max":16}}})~",
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {
            "brand": "Color3.fromRGB(1, 2, 3)"
        },
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        }
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<TolvRuntimeHost className={cls} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~"},
        true,
        true},
    ModuleCase{
        R"~(SpreadAttributesNeedTheFullTheme)~",
        R"~(<frame {...props} className="hover:p-4" />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        }
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<TolvRuntimeHost {...props} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 16)"
            }]
        }]
    }
}]} __tolvTag={"frame"} />;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(InvalidPluginPropertyNamesAreSkipped)~",
        R"~(<frame className="glass" />;
)~",
        R"~({"theme":{"extend":{},"rem":{"base":16,"min":16,"max":16}},"plugins":{"utilities":{"glass":{"BackgroundTransparency":"0.3","bad name":"1","x}={y":"2","data-x":"3"}}}})~",
        R"~(<frame BackgroundTransparency={0.3} data-x={3} BorderSizePixel={0} />;
)~",
        {Diagnostic{R"~(warning)~", R"~(invalid-plugin-property)~", R"~(Plugin utility "glass" sets the property "bad name", which is not a valid JSX attribute name; the property is skipped.)~", std::nullopt, std::nullopt},
         Diagnostic{R"~(warning)~", R"~(invalid-plugin-property)~", R"~(Plugin utility "glass" sets the property "x}={y", which is not a valid JSX attribute name; the property is skipped.)~", std::nullopt, std::nullopt}},
        {R"~({"base":{"props":[{"name":"BackgroundTransparency","value":"0.3"},{"name":"data-x","value":"3"},{"name":"BorderSizePixel","value":"0"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(InvalidMotionExportIsReported)~",
        R"~(<frame className="hover:p-4" />;
)~",
        R"~({"theme":{"extend":{},"rem":{"base":16,"min":16,"max":16}},"plugins":{"motion":{"module":"m","export":"a b"}}})~",
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 16)"
            }]
        }]
    }
}]} __tolvTag={"frame"} />;
)~",
        {Diagnostic{R"~(warning)~", R"~(invalid-motion-export)~", R"~(The motion driver export "a b" in plugins.motion.export is not an identifier; the motion driver is not imported.)~", std::nullopt, std::nullopt}},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(ElementsInsideAttributesAndComponentMembers)~",
        R"~(<ui.Card className="hover:p-4" icon={<imagelabel className="p-1" />} />;
<Ui.Card className="p-4" Size={s} />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<TolvRuntimeHost icon={<imagelabel BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 4)} PaddingRight={new UDim(0, 4)} PaddingBottom={new UDim(0, 4)} PaddingLeft={new UDim(0, 4)} /></imagelabel>} __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 16)"
            }]
        }]
    }
}]} __tolvTag={ui.Card} />;
<Ui.Card Size={s}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></Ui.Card>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 4)"},{"name":"PaddingRight","value":"new UDim(0, 4)"},{"name":"PaddingBottom","value":"new UDim(0, 4)"},{"name":"PaddingLeft","value":"new UDim(0, 4)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~",
         R"~({"base":{"props":[],"helpers":[]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":false})~",
         R"~({"base":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(ComponentExpressionsWrapThroughCallsAndConditionals)~",
        R"~(const A = () => (cond ? <Inner /> : <Other />);
const B = () => items.map((i) => <frame />);
const C = forwardRef((props, ref) => <><frame /></>);
export default memo(() => <frame />);
)~",
        kFixedRem,
        R"~(import { __TolvBoundary } from "@vedaz/tolv-runtime";
const A = () => <__TolvBoundary.Consume>{(cond ? <Inner /> : <Other />)}</__TolvBoundary.Consume>;
const B = () => <__TolvBoundary.Consume>{items.map((i) => <frame />)}</__TolvBoundary.Consume>;
const C = forwardRef((props, ref) => <__TolvBoundary.Consume><><frame /></></__TolvBoundary.Consume>);
export default memo(() => <__TolvBoundary.Consume><frame /></__TolvBoundary.Consume>);
)~",
        {},
        {},
        true,
        false},
    ModuleCase{
        R"~(RemValuesThatCannotVaryPinNothing)~",
        R"~(<surfacegui><Card /><frame className="hover:p-4" /></surfacegui>;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<surfacegui><Card /><TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "hover"
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 16)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 16)"
            }]
        }]
    }
}]} __tolvTag={"frame"} /></surfacegui>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(OnlyTheFirstClassNameIsRead)~",
        R"~(<frame className="p-4" className="m-2" Size={s} />;
)~",
        kFixedRem,
        R"~(<frame Size={s} BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></frame>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        false},
    ModuleCase{
        R"~(ClassNameWithoutAValueIsLeftToTheRunTime)~",
        R"~(<frame className />;
<frame className={} />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        }
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
<TolvRuntimeHost className BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />;
<TolvRuntimeHost className={} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":true})~"},
        true,
        true},
    ModuleCase{
        R"~(FunctionsClassesVarsAndArraysShadowToo)~",
        R"~(const on = true;
const off = false;
function G() {
    function on() {}
    class off {}
    return <frame className={on ? "p-1" : "p-2"} />;
}
function H() {
    var [off] = list;
    return <frame className={off ? "p-1" : "p-2"} />;
}
const K = function on() {
    return <frame className={on ? "p-1" : "p-2"} />;
};
const L = (...on) => <frame className={on ? "p-1" : "p-2"} />;
<frame className={on ? "p-1" : "p-2"} />;
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
const on = true;
const off = false;
function G() {
    function on() {}
    class off {}
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 4)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 8)"
                }]
            }]
        }
    }]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
}
function H() {
    var [off] = list;
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 4)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 8)"
                }]
            }]
        }
    }]} __tolvTests={[off ? true : false]} __tolvTag={"frame"} />;
}
const K = function on() {
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 4)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 8)"
                }]
            }]
        }
    }]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
};
const L = (...on) => <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "test",
        "index": 0,
        "expected": true
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 4)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 4)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 4)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 4)"
            }]
        }]
    }
}, {
    "condition": {
        "kind": "test",
        "index": 0,
        "expected": false
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 8)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 8)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 8)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 8)"
            }]
        }]
    }
}]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
<frame BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 4)} PaddingRight={new UDim(0, 4)} PaddingBottom={new UDim(0, 4)} PaddingLeft={new UDim(0, 4)} /></frame>;
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 4)"},{"name":"PaddingRight","value":"new UDim(0, 4)"},{"name":"PaddingBottom","value":"new UDim(0, 4)"},{"name":"PaddingLeft","value":"new UDim(0, 4)"}]}]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 8)"},{"name":"PaddingRight","value":"new UDim(0, 8)"},{"name":"PaddingBottom","value":"new UDim(0, 8)"},{"name":"PaddingLeft","value":"new UDim(0, 8)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 4)"},{"name":"PaddingRight","value":"new UDim(0, 4)"},{"name":"PaddingBottom","value":"new UDim(0, 4)"},{"name":"PaddingLeft","value":"new UDim(0, 4)"}]}]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 8)"},{"name":"PaddingRight","value":"new UDim(0, 8)"},{"name":"PaddingBottom","value":"new UDim(0, 8)"},{"name":"PaddingLeft","value":"new UDim(0, 8)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 4)"},{"name":"PaddingRight","value":"new UDim(0, 4)"},{"name":"PaddingBottom","value":"new UDim(0, 4)"},{"name":"PaddingLeft","value":"new UDim(0, 4)"}]}]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 8)"},{"name":"PaddingRight","value":"new UDim(0, 8)"},{"name":"PaddingBottom","value":"new UDim(0, 8)"},{"name":"PaddingLeft","value":"new UDim(0, 8)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 4)"},{"name":"PaddingRight","value":"new UDim(0, 4)"},{"name":"PaddingBottom","value":"new UDim(0, 4)"},{"name":"PaddingLeft","value":"new UDim(0, 4)"}]}]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 8)"},{"name":"PaddingRight","value":"new UDim(0, 8)"},{"name":"PaddingBottom","value":"new UDim(0, 8)"},{"name":"PaddingLeft","value":"new UDim(0, 8)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 4)"},{"name":"PaddingRight","value":"new UDim(0, 4)"},{"name":"PaddingBottom","value":"new UDim(0, 4)"},{"name":"PaddingLeft","value":"new UDim(0, 4)"}]}]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        true},
    ModuleCase{
        R"~(HoistedVarsAndFunctionsShadowInTheWholeFunction)~",
        R"~(const on = false;
const off = true;
function F() {
    if (x) {
        var on = true;
    }
    return <frame className={on && "p-4"} />;
}
function G() {
    const el = <frame className={off ? "p-1" : "p-2"} />;
    return el;
    function off() {}
}
function H() {
    return <frame className={on && "p-4"} />;
}
)~",
        kFixedRem,
        R"~(import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
const TolvRuntimeHost = createTolvRuntimeHost({
    "preflight": true,
    "theme": {
        "colors": {},
        "radius": {},
        "spacing": {},
        "fontFamily": {},
        "screens": {},
        "rem": {
            "base": 16.0,
            "min": 16.0,
            "max": 16.0,
            "baseResolution": {
                "x": 1920.0,
                "y": 1020.0
            }
        },
        "replaced": ["colors", "radius", "spacing", "fontFamily", "screens"]
    },
    "plugins": {
        "utilities": {}
    }
}) as unknown as TolvRuntimeHostComponent;
const on = false;
const off = true;
function F() {
    if (x) {
        var on = true;
    }
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 16)"
                }]
            }]
        }
    }]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
}
function G() {
    const el = <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 4)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 8)"
                }]
            }]
        }
    }]} __tolvTests={[off ? true : false]} __tolvTag={"frame"} />;
    return el;
    function off() {}
}
function H() {
    return <__TolvBoundary.Consume><frame BorderSizePixel={0} BackgroundTransparency={1} /></__TolvBoundary.Consume>;
}
)~",
        {},
        {R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},{"name":"PaddingRight","value":"new UDim(0, 16)"},{"name":"PaddingBottom","value":"new UDim(0, 16)"},{"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[{"condition":{"kind":"test","index":0,"expected":true},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 4)"},{"name":"PaddingRight","value":"new UDim(0, 4)"},{"name":"PaddingBottom","value":"new UDim(0, 4)"},{"name":"PaddingLeft","value":"new UDim(0, 4)"}]}]}},{"condition":{"kind":"test","index":0,"expected":false},"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 8)"},{"name":"PaddingRight","value":"new UDim(0, 8)"},{"name":"PaddingBottom","value":"new UDim(0, 8)"},{"name":"PaddingLeft","value":"new UDim(0, 8)"}]}]}}],"runtimeClassValue":true})~",
         R"~({"base":{"props":[{"name":"BorderSizePixel","value":"0"},{"name":"BackgroundTransparency","value":"1"}],"helpers":[]},"runtimeRules":[],"runtimeClassValue":false})~"},
        true,
        true}
), [](const auto& info) { return info.param.name; });
// clang-format on

} // namespace
} // namespace tolv
