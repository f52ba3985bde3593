import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host_full_theme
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
