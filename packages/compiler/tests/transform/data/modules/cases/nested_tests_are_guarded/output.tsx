import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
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
