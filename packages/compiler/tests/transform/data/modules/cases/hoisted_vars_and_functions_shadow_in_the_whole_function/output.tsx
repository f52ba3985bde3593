import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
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
