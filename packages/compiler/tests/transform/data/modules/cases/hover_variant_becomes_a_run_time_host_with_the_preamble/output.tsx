import { createTolvRuntimeHost, createTolvRemScaler } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host_default_rem
// preamble: rem_scaler
export function Button() {
    return <TolvRuntimeHost Text="Go" BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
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
    }]} __tolvTag={"textbutton"}><uipadding PaddingTop={(__TolvRem.scale(new UDim(0, 16), 0) as never)} PaddingRight={(__TolvRem.scale(new UDim(0, 16), 1) as never)} PaddingBottom={(__TolvRem.scale(new UDim(0, 16), 2) as never)} PaddingLeft={(__TolvRem.scale(new UDim(0, 16), 3) as never)} /></TolvRuntimeHost>;
}
