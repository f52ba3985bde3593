import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
<TolvRuntimeHost icon={<imagelabel BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 4)} PaddingRight={new UDim(0, 4)} PaddingBottom={new UDim(0, 4)} PaddingLeft={new UDim(0, 4)} /></imagelabel>} __tolvRules={[{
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
}]} __tolvTag={ui.Card} />;
<Ui.Card Size={s}><uipadding PaddingTop={new UDim(0, 16)} PaddingRight={new UDim(0, 16)} PaddingBottom={new UDim(0, 16)} PaddingLeft={new UDim(0, 16)} /></Ui.Card>;
