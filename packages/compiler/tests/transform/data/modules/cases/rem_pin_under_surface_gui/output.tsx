import { createTolvRuntimeHost, __TolvBoundary } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host_default_rem
<surfacegui><__TolvBoundary.Pin>
    <Card />
    <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRemPinned={true} __tolvRules={[{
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
}]} __tolvTag={"frame"} />
    <frame BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></frame>
</__TolvBoundary.Pin></surfacegui>;
