import { createTolvRuntimeHost, createTolvRemScaler, __TolvOpacity, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host_full_theme_default_rem
// preamble: rem_scaler
function Row({ label, open }: {
    label: string;
    open: boolean;
}) {
    return <__TolvBoundary.Consume><frame BackgroundColor3={Color3.fromRGB(29, 41, 61)} BorderSizePixel={0}><uilistlayout FillDirection={Enum.FillDirection.Horizontal} Padding={__TolvRem.scale(new UDim(0, 8), 44)} SortOrder={Enum.SortOrder.LayoutOrder} /><uipadding PaddingTop={__TolvRem.scale(new UDim(0, 16), 45)} PaddingRight={__TolvRem.scale(new UDim(0, 16), 46)} PaddingBottom={__TolvRem.scale(new UDim(0, 16), 47)} PaddingLeft={__TolvRem.scale(new UDim(0, 16), 48)} /><uicorner CornerRadius={__TolvRem.scale(new UDim(0, 8), 49)} />
            <textlabel Text={"<u>A&lt;B</u>"} TextSize={__TolvRem.scaleText(14, 0)} Size={__TolvRem.scale(UDim2.fromOffset(80, 24), 1)} BorderSizePixel={0} BackgroundTransparency={1} RichText={true} />
            <TolvRuntimeHost Text={label} TextSize={(14 as never)} Size={(UDim2.fromOffset(80, 24) as never)} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRem={["TextSize", "Size"]} __tolvText={{
        "transform": "upper",
        "decoration": "underline"
    }} __tolvTag={"textlabel"} />
            <textlabel Text="X" RichText={true} TextSize={__TolvRem.scaleText(14, 2)} Size={__TolvRem.scale(UDim2.fromOffset(80, 24), 3)} BorderSizePixel={0} BackgroundTransparency={1} />
            <frame BorderSizePixel={2} BackgroundColor3={Color3.fromRGB(29, 41, 61)}><uilistlayout FillDirection={Enum.FillDirection.Horizontal} Padding={__TolvRem.scale(new UDim(0, 8), 4)} SortOrder={Enum.SortOrder.LayoutOrder} /><uipadding PaddingTop={__TolvRem.scale(new UDim(0, 16), 5)} PaddingRight={__TolvRem.scale(new UDim(0, 16), 6)} PaddingBottom={__TolvRem.scale(new UDim(0, 16), 7)} PaddingLeft={__TolvRem.scale(new UDim(0, 16), 8)} /><uicorner CornerRadius={__TolvRem.scale(new UDim(0, 8), 9)} /></frame>
            <frame {...rest} BackgroundColor3={Color3.fromRGB(29, 41, 61)} BorderSizePixel={0}><uilistlayout FillDirection={Enum.FillDirection.Horizontal} Padding={__TolvRem.scale(new UDim(0, 8), 10)} SortOrder={Enum.SortOrder.LayoutOrder} /><uipadding PaddingTop={__TolvRem.scale(new UDim(0, 16), 11)} PaddingRight={__TolvRem.scale(new UDim(0, 16), 12)} PaddingBottom={__TolvRem.scale(new UDim(0, 16), 13)} PaddingLeft={__TolvRem.scale(new UDim(0, 16), 14)} /><uicorner CornerRadius={__TolvRem.scale(new UDim(0, 8), 15)} /></frame>
            <Card BackgroundColor3={Color3.fromRGB(29, 41, 61)}><uilistlayout FillDirection={Enum.FillDirection.Horizontal} Padding={__TolvRem.scale(new UDim(0, 8), 16)} SortOrder={Enum.SortOrder.LayoutOrder} /><uipadding PaddingTop={__TolvRem.scale(new UDim(0, 16), 17)} PaddingRight={__TolvRem.scale(new UDim(0, 16), 18)} PaddingBottom={__TolvRem.scale(new UDim(0, 16), 19)} PaddingLeft={__TolvRem.scale(new UDim(0, 16), 20)} /><uicorner CornerRadius={__TolvRem.scale(new UDim(0, 8), 21)} /></Card>
            <ui.Card BackgroundColor3={Color3.fromRGB(29, 41, 61)}><uilistlayout FillDirection={Enum.FillDirection.Horizontal} Padding={__TolvRem.scale(new UDim(0, 8), 22)} SortOrder={Enum.SortOrder.LayoutOrder} /><uipadding PaddingTop={__TolvRem.scale(new UDim(0, 16), 23)} PaddingRight={__TolvRem.scale(new UDim(0, 16), 24)} PaddingBottom={__TolvRem.scale(new UDim(0, 16), 25)} PaddingLeft={__TolvRem.scale(new UDim(0, 16), 26)} /><uicorner CornerRadius={__TolvRem.scale(new UDim(0, 8), 27)} /></ui.Card>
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
    }]} __tolvTests={[open ? true : false]} __tolvTag={"frame"} />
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
    }]} __tolvTests={[label ? true : false]} __tolvTag={"frame"} />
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
    }]} __tolvTests={[open ? true : false]} __tolvTag={"frame"} />
            <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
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
    }]} __tolvTests={[open ? true : false]} __tolvTag={"frame"} />
            <frame BackgroundTransparency={0.5} BorderSizePixel={0}>
                <frame BackgroundColor3={Color3.fromRGB(29, 41, 61)} BorderSizePixel={0} BackgroundTransparency={0.5}><uilistlayout FillDirection={Enum.FillDirection.Horizontal} Padding={__TolvRem.scale(new UDim(0, 8), 28)} SortOrder={Enum.SortOrder.LayoutOrder} /><uipadding PaddingTop={__TolvRem.scale(new UDim(0, 16), 29)} PaddingRight={__TolvRem.scale(new UDim(0, 16), 30)} PaddingBottom={__TolvRem.scale(new UDim(0, 16), 31)} PaddingLeft={__TolvRem.scale(new UDim(0, 16), 32)} /><uicorner CornerRadius={__TolvRem.scale(new UDim(0, 8), 33)} /></frame>
                <__TolvOpacity.Provider value={0.5}><Card BackgroundColor3={Color3.fromRGB(29, 41, 61)}><uilistlayout FillDirection={Enum.FillDirection.Horizontal} Padding={__TolvRem.scale(new UDim(0, 8), 34)} SortOrder={Enum.SortOrder.LayoutOrder} /><uipadding PaddingTop={__TolvRem.scale(new UDim(0, 16), 35)} PaddingRight={__TolvRem.scale(new UDim(0, 16), 36)} PaddingBottom={__TolvRem.scale(new UDim(0, 16), 37)} PaddingLeft={__TolvRem.scale(new UDim(0, 16), 38)} /><uicorner CornerRadius={__TolvRem.scale(new UDim(0, 8), 39)} /></Card></__TolvOpacity.Provider>
                <textlabel Text={"<u>A&lt;B</u>"} TextSize={__TolvRem.scaleText(14, 40)} Size={__TolvRem.scale(UDim2.fromOffset(80, 24), 41)} BorderSizePixel={0} BackgroundTransparency={1} TextTransparency={0.5} RichText={true} />
            </frame>
            <pinned><__TolvBoundary.Pin>
                <frame BackgroundColor3={Color3.fromRGB(29, 41, 61)} BorderSizePixel={0}><uilistlayout FillDirection={Enum.FillDirection.Horizontal} Padding={new UDim(0, 8)} SortOrder={Enum.SortOrder.LayoutOrder} /><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /><uicorner CornerRadius={new UDim(0, 8)} /></frame>
                <TolvRuntimeHost BackgroundColor3={(Color3.fromRGB(29, 41, 61) as never)} BorderSizePixel={(0 as never)} __tolvRemPinned={true} __tolvRules={[{
        "condition": {
            "kind": "all",
            "conditions": []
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
    }, {
        "condition": {
            "kind": "hover"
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
    }]} __tolvTag={"frame"}><uilistlayout FillDirection={(Enum.FillDirection.Horizontal as never)} Padding={(new UDim(0, 8) as never)} SortOrder={(Enum.SortOrder.LayoutOrder as never)} /><uicorner CornerRadius={(new UDim(0, 8) as never)} /></TolvRuntimeHost>
                <Card />
            </__TolvBoundary.Pin></pinned>
            <TolvRuntimeHost BackgroundColor3={(Color3.fromRGB(29, 41, 61) as never)} BorderSizePixel={(0 as never)} __tolvRules={[{
        "condition": {
            "kind": "all",
            "conditions": []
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
    }, {
        "condition": {
            "kind": "hover"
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
    }]} __tolvTag={"frame"}><uilistlayout FillDirection={(Enum.FillDirection.Horizontal as never)} Padding={(__TolvRem.scale(new UDim(0, 8), 42) as never)} SortOrder={(Enum.SortOrder.LayoutOrder as never)} /><uicorner CornerRadius={(__TolvRem.scale(new UDim(0, 8), 43) as never)} /></TolvRuntimeHost>
            <TolvRuntimeHost className={open ? "opacity-50 p-2" : "p-4"} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />
            <TolvRuntimeHost className={label ? "opacity-50 p-2" : "p-4"} BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvTag={"frame"} />
        </frame></__TolvBoundary.Consume>;
}
