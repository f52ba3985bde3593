import { createTolvRuntimeHost, __TolvOpacity, __TolvBoundary } from "@vedaz/tolv-runtime-vide";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime-vide";
// preamble: host_full_theme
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
