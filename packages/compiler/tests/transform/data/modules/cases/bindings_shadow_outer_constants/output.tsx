import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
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
