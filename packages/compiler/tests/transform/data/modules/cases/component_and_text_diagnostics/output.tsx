import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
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
