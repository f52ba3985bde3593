import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host_full_theme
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
