import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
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
