import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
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
